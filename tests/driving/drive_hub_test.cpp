/*
 * A drive is started with a chosen train or speed unit, and the tests check how its shared state
 * in `Game` and the cab display follow. Each test plans a trip, changes the trip, options or
 * permits, and then opens the drive. Most go on to boardPassengers() before they touch the
 * controls. The order matters, because the changes are meant to be in place when the drive is set
 * up.
 */
#include "core/app/main_controller.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/cab_object.h"
#include "driving/controls/driving_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "network/track/track_item.h"
#include "platform/graphics/screen.h"
#include "platform/ui/queries.h"
#include "presentation/cameras/camera_controller.h"
#include "progression/permits/permit.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;
class DriveHub : public test::DriveTest {
protected:
    void startWith(int engine, int coaches) {
        planTrip();
        trip().engine_id = engine;
        trip().coach_id = coaches;
        openDrive();
    }

    void startInUnit(bool metric) {
        planTrip();
        std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
        // Grows the options to at least four rows and never cuts them: 2 rows become 4, while 6
        // stay 6. The access by row below would throw if the row were missing.
        rows.resize(std::max<std::size_t>(rows.size(), 4));
        rows.at(static_cast<std::size_t>(GamePlayEnumData::Speed_Unit)).gamePlayToggle = metric;
        openDrive();
        boardPassengers();
    }

    static void expectUnitCaptions(const std::string& unit) {
        for (const char* row : {"SpeedLimit/Unit", "Speed/Unit", "NextLimit/Unit"}) {
            EXPECT_EQ(shownText(row), unit) << row;
        }
    }
};

TEST_F(DriveHub, APassengerLocomotiveWaitsForItsPantographsToRiseBeforeTheCameraMovesOn) {
    startWith(101, 121);
    // The flag is up from the opening of the drive and must have dropped by the time boarding is
    // over, when the camera has moved to the driver.
    EXPECT_TRUE(Game::hub().pantographStarting);
    boardPassengers();
    EXPECT_FALSE(Game::hub().pantographStarting);
    EXPECT_EQ(Game::hub().cameraController->currentCategory, CameraCategory::Driver);
}

TEST_F(DriveHub, AGoodsLocomotiveHasNoPantographRaiseToWaitFor) {
    startWith(kGoodsEngine, kGoodsWagons);
    EXPECT_FALSE(Game::hub().pantographStarting);
}

TEST_F(DriveHub, TheNextPlatformBecomesTheOneTheTripStartsFromOnceItsPathIsFound) {
    planTrip();
    openDrive();
    boardPassengers();
    ASSERT_TRUE(Game::target_station);
    // The player still stands at the first platform here, so the target has to be another one
    // although it already serves as the current station.
    EXPECT_NE(Game::target_station, Game::playerTrainManager->stationStopController->platform());
    EXPECT_EQ(Game::currentStation, Game::target_station);
}

TEST_F(DriveHub, ALeverMovesByItsGainForEachScreenWidthOfDrag) {
    planTrip();
    openDrive();
    boardPassengers();
    const float width = static_cast<float>(screen::size().x);
    const Vec2 handle = ui::screenRect(*findShown("ThrottleLever/Handle")).centre();
    // Taking the drag as a share of the width makes the result independent of the screen's size:
    // 0.08 of 1920 units is 153.6, and divided by 340 that is about 0.45 of the lever's count.
    const float share = 0.08f;
    hand.drag(handle, handle + Vec2(0, share * width));
    // 100 counts for each 340 canvas units of a 1920 wide canvas.
    EXPECT_NEAR(Game::hub().drivingControls->accCounterTranslation(), share * 1920 / 340, 0.01f);
}

TEST_F(DriveHub, TheLimitRowsCarryTheUnitOfTheSpeedsInKilometres) {
    startInUnit(true);
    expectUnitCaptions("KMPH");
}

TEST_F(DriveHub, TheLimitRowsCarryTheUnitOfTheSpeedsInMiles) {
    startInUnit(false);
    expectUnitCaptions("MPH");
}

TEST_F(DriveHub, ACabControlWhosePermitIsInNoStateDoesNothing) {
    planTrip();
    // The state is changed before the drive opens, so the cab is built with it.
    permits().GetPermit(203)->state = PermitState::none;
    openDrive();
    boardPassengers();
    hand.click("HeadlightButton");
    // Leaves time for a prompt that would come up late.
    runSeconds(0.5f);
    EXPECT_FALSE(findShown("Prompt"));
    for (const Ref<CabObject>& item : Game::hub().cabController->cabObjects) {
        if (item->permit_id == 203) {
            EXPECT_FALSE(item->on);
        }
    }
}

TEST_F(DriveHub, TheCabPanelSlidesDownWhenTheBottomIsLeftAloneAndComesBackAtATouchThere) {
    planTrip();
    openDrive();
    boardPassengers();
    const Ref<Object> panel = findShown("CabPanel");
    ASSERT_TRUE(panel);
    // The resting height is kept as the measure for both the slide down and the return.
    const float shown = panel->localPosition().y;
    runSeconds(10);
    // The slide is 107 units, checked with some slack, whereas the return below has to land
    // exactly on the old height.
    EXPECT_NEAR(panel->localPosition().y, shown - 107, 0.5f);
    hand.clickAt({640, 5});
    runSeconds(1);
    EXPECT_EQ(panel->localPosition().y, shown);
}

}  // namespace
}  // namespace velmora
