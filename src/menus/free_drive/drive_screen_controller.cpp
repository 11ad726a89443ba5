/*
 * Leads the player through the steps of a free drive, of which one is active at a time. goTo
 * changes the step, and the step's onOpen then reports through setAccess whether its choice may be
 * used. That answer, kept in isAvailable, decides whether Next moves on or opens the shop and
 * which tabs respond. The steps themselves choose the neighbour to go to, by calling goTo on the
 * shell. Choices are written to the driver's data before moving by button or opening the shop.
 */
#include "menus/free_drive/drive_screen_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/scenery/load_route_assets.h"
#include "menus/trip_cards/drive_route_pair_card.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "progression/permits/permit_controller.h"
#include "theme/palette.h"

namespace velmora {

namespace {

using enum DriveSubScreenNames;

constexpr DriveSubScreenNames stepAt(std::size_t index) {
    return static_cast<DriveSubScreenNames>(index);
}

/// The permit of what was chosen at a step that is done.
int chosenPermit(DriveSubScreenNames step) {
    // Asked only about steps before the current one, whose choices are already in the trip record.
    // Anything not listed counts as the time.
    const GameData& trip = *Game::gameData;
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    switch (step) {
        case train: return catalogue.GetAssetFromID(trip.engine_id)->PermitId;
        case coach: return catalogue.GetAssetFromID(trip.coach_id)->PermitId;
        case fromroute: return trip.StartingStation->permitId;
        case torooute: return trip.EndingStation->permitId;
        case weather: return trip.weatherId;
        default: return trip.timeId;
    }
}

}  // namespace

// Searches upwards, so a step has to sit below the drive screen's object.
DriveScreenController& DriveStep::shell() const {
    return *object().componentInParents<DriveScreenController>();
}

void DriveScreenController::Awake() {
    for (std::size_t tab = 0; tab < kDriveSteps; ++tab) {
        DriveCategoryButtons[tab]->onClick.add([this, tab] { onTabPressed(stepAt(tab)); });
    }
}

void DriveScreenController::onOpen() {
    // The next visit to the menu then opens the main menu instead of the career.
    MainController::lastPlayedCareer = false;
    LoadRouteAssets::isAnalytics = true;
    Game::gamemode = GameMode::custom_mode;
    // Has to come before goTo, which takes the step to resume from this data.
    DriverData::DeSerializedDriverData();
    menuFrame().showBars("ZRL_drive");
    // Back from the shop, the player lands on the step that was left; from elsewhere the drive
    // starts over at the train.
    const bool resumes = menuFrame()._previousScreenNames == ScreenNames::permit;
    goTo(resumes ? DriveSubScreenNames{MainController::driverData.driveSelection.driveSelection}
                 : train);
}

void DriveScreenController::onNextButtonPressed() {
    if (!isAvailable) return openShop(wanted_category, wanted_permit);
    DriverData::SerializedDriverData();
    currentSubScreen->onNextButtonPressed();
}

void DriveScreenController::onBackButtonPressed() {
    DriverData::SerializedDriverData();
    currentSubScreen->onBackButtonPressed();
}

DriveRoutePairCard& DriveScreenController::summaryOf(DriveSubScreenNames choice) const {
    return *topPanelCards.at(static_cast<std::size_t>(choice));
}

void DriveScreenController::goTo(DriveSubScreenNames wanted) {
    // A step cannot open before those ahead of it are settled: if 5 is wanted and the first open
    // step is 2, step 2 opens and is also the one remembered.
    driveSubScreenNames = std::min(wanted, firstOpenStep());
    MainController::driverData.driveSelection.driveSelection = static_cast<int>(step());
    // Empty the first time. Going to the current step closes and reopens it.
    if (currentSubScreen) {
        currentSubScreen->onClose();
        currentSubScreen->object().setActive(false);
    }
    currentSubScreen = SubMenuScreens.at(static_cast<std::size_t>(step()));
    currentSubScreen->object().setActive(true);
    // Next is unlocked and the cards are reset before onOpen, because the step may lock Next again
    // or fill its own card there. In the other order its answer would be lost.
    setAccess(NextFace::next, wanted_category, wanted_permit);
    showSummary();
    currentSubScreen->onOpen();
}

void DriveScreenController::setAccess(NextFace access, PermitCategory category, int permit_id) {
    // Both unlock and download count as not available and lead to the shop.
    isAvailable = access == NextFace::next;
    wanted_category = category;
    wanted_permit = permit_id;
    menuFrame().showNext(access);
    // The reach of the tabs depends on isAvailable, so they are redrawn after it changes.
    showTabs();
}

void DriveScreenController::openShop(PermitCategory category, int permit_id) {
    DriverData::SerializedDriverData();
    PermitController::OpenPermitController(category, permit_id);
}

bool DriveScreenController::isWithinReach(DriveSubScreenNames tab) const {
    const int distance = static_cast<int>(tab) - static_cast<int>(step());
    // On step 3 with a usable choice, tabs 2 to 4 are in reach. With a locked one, 0 to 2 are: the
    // player may go back any distance but not forward.
    return isAvailable ? std::abs(distance) <= 1 : distance < 0;
}

void DriveScreenController::onTabPressed(DriveSubScreenNames tab) {
    // The current tab stays enabled while its choice is locked, and a press on it ends here.
    if (!isWithinReach(tab)) return;
    // A later tab is in reach only when the choice is available, so this call goes on to the step
    // and not to the shop.
    if (tab > step()) {
        // The step has to write its choice into the trip record first.
        onNextButtonPressed();
    } else {
        goTo(tab);
    }
}

void DriveScreenController::showTabs() {
    for (std::size_t index = 0; index < kDriveSteps; ++index) {
        const DriveSubScreenNames tab = stepAt(index);
        Button& button = *DriveCategoryButtons[index];
        button.interactable = tab == step() || isWithinReach(tab);
        button.object().component<Image>()->color = tab == step()  ? theme::kSelected
                                                    : tab < step() ? theme::kMist
                                                                   : theme::kUnselected;
    }
}

void DriveScreenController::showSummary() {
    for (std::size_t index = 0; index < topPanelCards.size(); ++index) {
        DriveRoutePairCard& card = *topPanelCards[index];
        card.setEditing(stepAt(index) == step());
        card.object().setActive(false);
        // Cards of the current and later steps stay hidden here; a step can fill its own from
        // onOpen through summaryOf.
        if (stepAt(index) >= step()) continue;
        // Without a permit for the choice, the card remains hidden.
        if (const auto permit =
                MainController::permitController->GetPermit(chosenPermit(stepAt(index)))) {
            card.show(*permit);
        }
    }
}

}  // namespace velmora
