/*
 * Lets the player pick a locomotive and, where it can carry one, a payload. `onChosen` stores the
 * locomotive and has `offerPayloads` rebuild the slips of the payload panel. Pressing a slip
 * stores its payload and closes the panel, and `onChosenAgain` can open it again. A payload
 * belongs to the locomotive it was offered for, so each new choice sets it back to none.
 */
#include "menus/free_drive/stock/drive_train_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/free_drive/stock/stock_step_layout.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

// The package must hold an `EngineClass`, as those that `lists` accepts do.
const EngineClass& engineOf(const AssetBundleClass& package) {
    return *package.object().component<EngineClass>();
}

/// The payloads that the player can use and the locomotive can carry.
PermitController::Permits payloadsFor(const EngineClass& engine) {
    auto permits =
        MainController::permitController->GetAvailablePermitsByCategory(PermitCategory::Payload);
    // Keeps the types that the locomotive names. The cast is to a reference, so a permit of
    // another class in this category would throw.
    std::erase_if(permits, [&](const Ref<Permit>& permit) {
        return std::ranges::count(engine.payloadPermitType,
                                  dynamic_cast<const PayloadPermit&>(*permit).type) == 0;
    });
    return permits;
}

}  // namespace

void DriveTrainController::onOpen() {
    reports_choice = true;
    // The coach goes too, so the coach step has to be passed again after a visit here.
    Game::gameData->engine_id = kNotChosen;
    Game::gameData->coach_id = kNotChosen;
    showCards(MainController::driverData.engineSelection.driveEngineId);
    MainController::AnalyticsScreen("Drive", "Train_Selection");
}

void DriveTrainController::onNextButtonPressed() {
    shell().goTo(DriveSubScreenNames::coach);
}

void DriveTrainController::onBackButtonPressed() {
    // The main menu is outside the set-up, so the half-made choice is not left in the trip record.
    Game::gameData->payloadId = 0;
    Game::gameData->engine_id = kNotChosen;
    menuFrame().ShowScreen(ScreenNames::mainmenu);
}

bool DriveTrainController::lists(const AssetBundleClass& package) const {
    return static_cast<bool>(package.object().component<EngineClass>());
}

void DriveTrainController::describe(const DriveTrainCard& card) const {
    const EngineClass& engine = engineOf(*card.package);
    card.trainName->text = engine.nameValue;
    card.speed->text = measures::speed(static_cast<float>(engine.maxspeed));
    card.jobType->sprite = engine.jobType == JobType::Passenger ? kPassengerBadge
                           : engine.jobType == JobType::Goods   ? kGoodsBadge
                                                                : kOtherJobBadge;
}

void DriveTrainController::onChosen(int index) {
    const AssetBundleClass& package = *chosenCard().package;
    Game::gameData->engine_id = package.id;
    // A place in the list, not a package id; the id goes to the trip record above.
    MainController::driverData.engineSelection.driveEngineId = index;
    offerPayloads();
    if (std::exchange(reports_choice, false)) {
        MainController::AnalyticsMultiScreen("Engine", "EngineChanged",
                                             engineOf(package).nameValue);
    }
}

void DriveTrainController::onChosenAgain() {
    // The slips tell whether there is a choice to show: `offerPayloads` leaves none for a
    // locomotive that is unusable or has no payload.
    payloadPanel->setActive(!payloadCard.empty());
}

void DriveTrainController::offerPayloads() {
    // Cleared before the early return below, so a payload of the previous locomotive cannot stay
    // with one that may not carry it.
    Game::gameData->payloadId = 0;
    theme::clear(*payloadContent);
    payloadCard.clear();
    const AssetBundleClass& package = *chosenCard().package;
    const PermitController::Permits payloads = payloadsFor(engineOf(package));
    const bool offered = accessToPackage(package.id) == NextFace::next && !payloads.empty();
    payloadPanel->setActive(offered);
    chosenCard().payloadData->setActive(offered);
    if (!offered) return;

    // The first slip stands for no payload. Its id of 0 is the value that `firstOpenStep` lets
    // pass.
    addSlip(0, "Empty", "block");
    for (const Ref<Permit>& permit : payloads) {
        // A permit gets one slip for each of its packages: permits with two and one make four
        // slips, with "Empty".
        for (const int id : permit->assetBundleId) {
            const Sprite& picture =
                MainController::allAssetManager->GetAssetFromID(id)->ThumbnailImage;
            addSlip(id, permit->name(), picture.empty() ? permit->icon : picture);
        }
    }
    // Called directly, this leaves the panel open, whereas pressing a slip closes it.
    selectPayloadSlip(0);
}

void DriveTrainController::addSlip(int package_id, std::string_view name_key, Sprite sprite) {
    const std::size_t index = payloadCard.size();
    DrivePayloadSlip& slip = payloadCard.emplace_back(buildPayloadSlip(*payloadContent));
    slip.package_id = package_id;
    slip.button->object().name = name_key;
    slip.name->text = LocalizationManager::GetLocalizedValue(name_key);
    slip.icon->sprite = std::move(sprite);
    // The handler keeps the index, not `slip`, because a later `emplace_back` may move the slips
    // and leave the reference dangling.
    slip.button->onClick.add(this, [this, index] {
        selectPayloadSlip(index);
        payloadPanel->setActive(false);
    });
}

void DriveTrainController::selectPayloadSlip(std::size_t index) {
    const DrivePayloadSlip& selected = payloadCard.at(index);
    // Compares addresses, so one slip is marked even if two share a package id.
    for (const DrivePayloadSlip& slip : payloadCard)
        theme::setSelected(*slip.button, &slip == &selected);
    chosenCard().payloadName->text = selected.name->text;
    Game::gameData->payloadId = selected.package_id;
}

}  // namespace velmora
