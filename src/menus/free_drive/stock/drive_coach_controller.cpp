/*
 * Lets the player pick a coach set and writes it to the trip record. The overrides tell the base
 * class `StockStep` which packages belong in the list, what a card reads and what a choice stores.
 */
#include "menus/free_drive/stock/drive_coach_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/free_drive/stock/stock_step_layout.h"

namespace velmora {

void DriveCoachController::onOpen() {
    // Until a card is chosen the trip has no coach, and `firstOpenStep` goes no further than this
    // step.
    Game::gameData->coach_id = kNotChosen;
    showCards(MainController::driverData.coachSelection.driveCoachId);
    // Set after the cards are shown, so the next choice is reported, and no other until the step
    // opens again.
    reports_choice = true;
    MainController::AnalyticsScreen("Drive", "Coach_Selection");
}

void DriveCoachController::onNextButtonPressed() {
    shell().goTo(DriveSubScreenNames::fromroute);
}

void DriveCoachController::onBackButtonPressed() {
    shell().goTo(DriveSubScreenNames::train);
}

bool DriveCoachController::lists(const AssetBundleClass& package) const {
    return static_cast<bool>(package.object().component<CoachClass>());
}

void DriveCoachController::describe(const DriveTrainCard& card) const {
    const CoachClass& coach = *card.package->object().component<CoachClass>();
    card.trainName->text = coach.nameValue;
    // Hides the parent, so that what surrounds the speed goes with it.
    card.speed->object().parent()->setActive(false);
    card.jobType->sprite = coach.coachType == CoachType::Goods ? kGoodsBadge : kPassengerBadge;
}

void DriveCoachController::onChosen(int index) {
    // The trip gets the package id, while `driveCoachId` holds a place in the list, the form in
    // which `onOpen` hands it to `showCards`.
    Game::gameData->coach_id = chosenCard().package->id;
    MainController::driverData.coachSelection.driveCoachId = index;
    if (std::exchange(reports_choice, false)) {
        MainController::AnalyticsMultiScreen("Coach", "CoachChanged", chosenCard().trainName->text);
    }
}

}  // namespace velmora
