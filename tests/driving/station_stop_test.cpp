/*
 * Drives the player's train to its stations and checks what a stop does: how it is counted, which
 * view and marker it shows, which scenery stays and how the trip ends. The tests share the started
 * drive of their fixture and read the stop's state from the controller of the player's train.
 * Doors and passengers must be dealt with before the train can go on, so the order of clicks and
 * waits follows the course of a real stop.
 */
#include <cmath>

#include "core/app/scene_index.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/stops/indication.h"
#include "driving/stops/station_stop_controller.h"
#include "network/paths/train_path_finder.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"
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
    // If the chosen view were the driver's own, the last check could not tell a restored choice
    // from a plain return to the driver's seat.
    ASSERT_NE(chosen, CameraCategory::Driver);

    ASSERT_TRUE(driveToNextStop());
    EXPECT_EQ(stops().state, TrainStoppage::MidStation);
    EXPECT_EQ(StationStopController::stationStoppedCount, 1);
    EXPECT_EQ(cameras.currentCategory, CameraCategory::Station);
    EXPECT_LT(std::abs(stops().stoppingDistance), TrackSupervision::stoppingRange);
    EXPECT_FALSE(Game::hub().indication->object().activeSelf()) << "taken away as the stop begins";

    hand.click("DoorButton");
    ASSERT_TRUE(runUntil([] { return findShown("StatusBox/Done"); }, 30));
    // The second click has to wait for the status box to report that the first one's work is done.
    // Only after it does the marker for the way on appear.
    hand.click("DoorButton");
    const Indication& marker = *Game::hub().indication;
    ASSERT_TRUE(runUntil([&] { return marker.object().activeSelf(); }, 10));
    const Ref<TrackItem> departure = marker.object().parent()->component<TrackItem>();
    ASSERT_TRUE(departure);
    EXPECT_EQ(departure->platform()->station_id, 2);
    EXPECT_FALSE(findShown("ThrottleLever")) << "marked while the train still stands";

    // The throttle lever comes back when the stop is over, so the view is compared only from then
    // on.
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
    // These handles are kept for the whole drive: start turns false once its object is destroyed,
    // and here shows whether the same object survives or was merely replaced by one of the same
    // name.
    const Ref<Object> start = block("Aldmere");
    const Ref<Object> here = block("Fenwick Cross");
    ASSERT_TRUE(start);
    ASSERT_TRUE(here);
    EXPECT_FALSE(block("Harrow Mill"));
    boardPassengers();
    ASSERT_TRUE(driveToNextStop());
    boardPassengers();
    // Taking down the old leg and setting up the next one is given ten seconds.
    runSeconds(10);
    EXPECT_FALSE(start) << "the leg behind is taken down";
    EXPECT_EQ(block("Fenwick Cross"), here) << "the station the train stands at is kept";
    EXPECT_TRUE(block("Harrow Mill"));
}

TEST_F(StationStop, AHaltCountsAsAStopOnlyWithinThirtyUnitsOfTheStoppingPoint) {
    planTrip({1, 2});
    openDrive();
    boardPassengers();
    TrainController& head = *Game::playerTrainManager->trainController;
    const Ref<TrackItem> mark = head.pathFinder->getNextIteminPath(TrackItemType::station);
    ASSERT_TRUE(mark);
    // Positions are measured along one track, so the gap means something only while the head is on
    // the mark's track. The wait below therefore tests the track before the gap.
    const auto gap = [&] { return std::abs(mark->track_position - head.current_position); };
    // Come to rest on the platform's track, short of the stretch, and move the head from there
    // along it: the distance is then reckoned on that track alone.
    throttleTo(0.6f);
    ASSERT_TRUE(
        runUntil([&] { return head.current_track == mark->connected_track && gap() < 400; }, 300));
    throttleTo(0);
    ASSERT_TRUE(runUntil([] { return PlayerTrainManager::speed == 0; }, 120));
    // The train must rest farther out than the first case, or it might already have been counted
    // and later cases would not be approaches.
    ASSERT_GT(gap(), 40);
    ASSERT_EQ(StationStopController::stationStoppedCount, 0);

    struct Case {
        float gap;
        bool stops;
    };
    // In one drive, so each halt is nearer than the last.
    for (const Case& halt : {Case{40, false}, Case{30, false}, Case{29.9f, true}}) {
        SCOPED_TRACE(halt.gap);
        // The head is set back against its direction of travel. With the mark at 500 and a gap of
        // 40, it stands at 460 when running forwards and at 540 when running backwards.
        head.placeAt(mark->track_position - signOf(head.direction) * halt.gap);
        runSeconds(1);
        EXPECT_EQ(PlayerTrainManager::speed, 0);
        EXPECT_EQ(StationStopController::stationStoppedCount, halt.stops ? 1 : 0);
        if (halt.stops) {
            // The halt at exactly 30 is not counted and the one at 29.9 is, so the limit itself
            // lies outside the range.
            EXPECT_NEAR(stops().stoppingDistance, halt.gap, 0.01f);
        }
    }
}

// With two stations the first stop is also the last. A single click on the door button is enough
// here; no second click or departure follows.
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
