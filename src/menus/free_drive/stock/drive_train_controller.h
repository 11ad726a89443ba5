#pragma once

#include "menus/free_drive/stock/stock_step.h"
#include "platform/ui/sprite.h"

namespace velmora {

/// One entry of the payload panel.
struct DrivePayloadSlip {
    Ref<Button> button;
    Ref<Text> name;
    Ref<Image> icon;
    /// 0 for an empty train.
    int package_id = 0;
};

/// The locomotive step. A locomotive that can carry something which the player owns also gets the
/// payload panel.
class DriveTrainController : public StockStep {
public:
    Ref<Object> payloadPanel;
    Ref<Object> payloadContent;

    void onOpen() override;
    void onNextButtonPressed() override;
    void onBackButtonPressed() override;

private:
    bool lists(const AssetBundleClass& package) const override;
    void describe(const DriveTrainCard& card) const override;
    void onChosen(int index) override;
    void onChosenAgain() override;

    void offerPayloads();
    void addSlip(int package_id, std::string_view name_key, Sprite sprite);
    void selectPayloadSlip(std::size_t index);

    std::vector<DrivePayloadSlip> payloadCard;
    bool reports_choice = true;
};

}  // namespace velmora
