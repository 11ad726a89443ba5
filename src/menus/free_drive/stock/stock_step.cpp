/*
 * Builds a card for each package of the Loco permits that the derived step accepts, and keeps one
 * of them chosen. showCards empties the grid and passes accepted packages to addCard, which fills
 * a card and ties its button to choose. choose moves the selection, tells the shell what access
 * the package has, fills the step's summary and then hands over to the derived step. A card is
 * known by its index in cards, so that list changes only during a rebuild.
 */
#include "menus/free_drive/stock/stock_step.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/measures.h"
#include "menus/free_drive/stock/stock_step_layout.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

struct Badge {
    const char* icon;
    Color color;
};

/// By `NextFace`.
constexpr std::array<Badge, 3> kStatusBadges{
    {{"check_circle", theme::kGreen}, {"lock", theme::kRed}, {"download", theme::kGemBlue}}};

}  // namespace

void StockStep::showCards(int saved_index) {
    theme::clear(gridContent->object());
    cards.clear();
    // Without this reset, choosing the same index after a rebuild would count as a repeat and skip
    // the marking of the new card.
    chosen = -1;
    for (const auto& permit :
         MainController::permitController->getPermitsByCategory(PermitCategory::Loco)) {
        for (const int id : permit->assetBundleId) {
            const Ref<AssetBundleClass> package =
                MainController::allAssetManager->GetAssetFromID(id);
            if (package && lists(*package)) addCard(*package);
        }
    }
    // A saved index past the end falls back to the last card: with 5 cards, 7 becomes 4. With no
    // cards nothing is chosen, and chosenCard must not be called.
    if (!cards.empty()) choose(std::min(saved_index, static_cast<int>(cards.size()) - 1));
}

void StockStep::addCard(AssetBundleClass& package) {
    const int index = static_cast<int>(cards.size());
    DriveTrainCard& card = cards.emplace_back(buildTrainCard(gridContent->object()));
    card.package = package;
    card.trainIcon->sprite = package.ThumbnailImage;
    card.weight->text = measures::weight(weightOf(package.id));
    const Badge& badge = kStatusBadges.at(static_cast<std::size_t>(accessToPackage(package.id)));
    card.statusImage->sprite = badge.icon;
    card.statusImage->setColor(badge.color);
    describe(card);
    // describe has to run first, because it supplies the name that is read here.
    card.train->object().name = card.trainName->text;
    // The handler keeps the index and not the card reference, which a later emplace_back may
    // invalidate as the vector grows.
    card.train->onClick.add(this, [this, index] { choose(index); });
}

void StockStep::choose(int index) {
    if (index == chosen) return onChosenAgain();
    // Set before the loop, since chosenCard reads it.
    chosen = index;
    for (const DriveTrainCard& card : cards) {
        theme::setSelected(*card.train, &card == &chosenCard());
        // Each payload line is hidden before onChosen runs, so the derived step can show the one
        // it needs.
        card.payloadData->setActive(false);
    }
    const AssetBundleClass& package = *chosenCard().package;
    const NextFace access = accessToPackage(package.id);
    shell().setAccess(access, PermitCategory::Loco, package.PermitId);
    DriveRoutePairCard& summary = shell().summaryOf(shell().step());
    if (const Ref<Permit> permit = MainController::permitController->GetPermit(package.PermitId)) {
        summary.show(*permit, access);
    } else {
        summary.show(package.name(), package.ThumbnailImage, access);
    }
    onChosen(index);
    gridContent->reveal(chosenCard().train->object());
}

}  // namespace velmora
