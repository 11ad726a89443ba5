#include "core/app/scene_index.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/stops/indication.h"
#include "driving/stops/station_stop_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "presentation/cameras/camera_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using StationStop = test::DriveTest;

const StationStopController& stops() {
    return *Game::playerTrainManager->stationStopController;
}

TEST_F(StationStop, AMidStopMarksTheWayOnAndGivesBackTheViewChosenBeforeIt) {
    planTrip({1, 2, 3});
    openDrive();
    boardPassengers();
    const CameraController& cameras = *Game::hub().cameraController;
    hand.click("CameraCategory");
    const CameraCategory chosen = cameras.currentCategory;
    ASSERT_NE(chosen, CameraCategory::Driver);

    ASSERT_TRUE(driveToNextStop());
    EXPECT_EQ(stops().state, TrainStoppage::MidStation);
    EXPECT_EQ(StationStopController::stationStoppedCount, 1);
    EXPECT_EQ(cameras.currentCategory, CameraCategory::Station);
    EXPECT_LT(std::abs(stops().stoppingDistance), TrackSupervision::stoppingRange);
    EXPECT_FALSE(Game::hub().indication->object().activeSelf()) << "taken away as the stop begins";

    hand.click("DoorButton");
    ASSERT_TRUE(runUntil([] { return findShown("StatusBox/Done"); }, 30));
    hand.click("DoorButton");
    const Indication& marker = *Game::hub().indication;
    ASSERT_TRUE(runUntil([&] { return marker.object().activeSelf(); }, 10));
    const Ref<TrackItem> departure = marker.object().parent()->component<TrackItem>();
    ASSERT_TRUE(departure);
    EXPECT_EQ(departure->platform()->station_id, 2);
    EXPECT_FALSE(findShown("ThrottleLever")) << "marked while the train still stands";

    ASSERT_TRUE(runUntil([] { return findShown("ThrottleLever"); }, 60));
    EXPECT_EQ(cameras.currentCategory, chosen);
}

TEST_F(StationStop, AStopKeepsTheStationsSceneryAndTakesDownTheLegBehind) {
    planTrip({1, 2, 3});
    openDrive();
    // Each station's scenery stands under a top object of the station's name.
    const auto block = [](std::string_view station) {
        for (const Ref<Object>& top : topObjects()) {
            if (top->name == station) return top;
        }
        return Ref<Object>();
    };
    const Ref<Object> start = block("Aldmere");
    const Ref<Object> here = block("Fenwick Cross");
    ASSERT_TRUE(start);
    ASSERT_TRUE(here);
    EXPECT_FALSE(block("Harrow Mill"));
    boardPassengers();
    ASSERT_TRUE(driveToNextStop());
    boardPassengers();
    runSeconds(10);
    EXPECT_FALSE(start) << "the leg behind is taken down";
    EXPECT_EQ(block("Fenwick Cross"), here) << "the station the train stands at is kept";
    EXPECT_TRUE(block("Harrow Mill"));
}

TEST_F(StationStop, AOneLegTripEndsInItsDebriefingOnceTheDoorsAreOpen) {
    planTrip({1, 2});
    openDrive();
    boardPassengers();
    ASSERT_TRUE(driveToNextStop());
    EXPECT_EQ(stops().state, TrainStoppage::LastStation);
    hand.click("DoorButton");
    EXPECT_TRUE(runUntil([] { return scenes::current() == kDebriefingScene; }, 30));
    EXPECT_EQ(MainController::endResult, TripResult::Completed);
    runSeconds(5);
}

}  // namespace
}  // namespace velmora
