#pragma once

#include "menus/free_drive/drive_screen_controller.h"

namespace velmora {

class AssetBundleClass;
class ScrollView;

/// The card of one locomotive or coach set.
struct DriveTrainCard {
    Ref<AssetBundleClass> package;
    Ref<Button> train;
    Ref<Image> trainIcon;
    Ref<Image> statusImage;
    Ref<Image> jobType;
    Ref<Text> trainName;
    Ref<Text> speed;
    Ref<Text> weight;
    /// The line that names the chosen payload.
    Ref<Object> payloadData;
    Ref<Text> payloadName;
};

/// What the locomotive step and the coach step share: a card for each package of the `Loco`
/// permits that is of their kind, of which one is chosen.
class StockStep : public DriveStep {
public:
    Ref<ScrollView> gridContent;

protected:
    /// Builds the cards anew and chooses the one at `saved_index`, or the last.
    void showCards(int saved_index);
    const DriveTrainCard& chosenCard() const { return cards.at(static_cast<std::size_t>(chosen)); }

    virtual bool lists(const AssetBundleClass& package) const = 0;
    /// Fills in the name and what else is peculiar to the kind.
    virtual void describe(const DriveTrainCard& card) const = 0;
    virtual void onChosen(int index) = 0;
    virtual void onChosenAgain() {}

private:
    void addCard(AssetBundleClass& package);
    void choose(int index);

    std::vector<DriveTrainCard> cards;
    int chosen = -1;
};

}  // namespace velmora
