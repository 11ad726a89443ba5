/*
 * Checks the penalties and endings that the supervision of the player's train brings about:
 * overspeeding, leaving the path, hitting a buffer stop and running through a station. The tests
 * steer by throttle and reverser, wait for a message, a speed or the end of the trip, and then
 * compare the penalty score and the trip's result. The penalty adds up over a drive, so expected
 * values are running totals.
 */
#include "core/app/scene_index.h"
#include "driving/controls/driving_controller.h"
#include "driving/end_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "network/trains/train_controller.h"
#include "platform/scene/scenes.h"
#include "progression/scoring/score_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

float penalty() {
    return ScoreController::score(ScoreType::penalty).collectiveScore;
}

class Supervision : public test::DriveTest {
protected:
    /// The limit on the display, kept while its row flashes.
    float limit() {
        // The text is empty while the flashing row is hidden, and std::stof would throw on it. The
        // last number read stands in, or 0 before the first reading.
        const std::string shown = shownText("SpeedLimit/Value");
        if (!shown.empty()) last_limit = std::stof(shown);
        return last_limit;
    }

    float last_limit = 0;
};

TEST_F(Supervision, OverspeedingIsChargedOnceForEachTimeTheTrainGoesAboveTheLimit) {
    planTrip();
    openDrive();
    boardPassengers();
    ASSERT_GT(limit(), 0) << "the limit is known before the train moves";
    // The second round expects 20 because the first 10 stay on the account. Each round goes 2
    // above the limit and then 2 below it, so the train clearly leaves the overspeed before it can
    // be charged again. With a limit of 60 that means 62 and 58.
    for (const float charged : {10.0f, 20.0f}) {
        throttleTo(1);
        ASSERT_TRUE(runUntil([&] { return PlayerTrainManager::speed > limit() + 2; }, 120));
        runSeconds(3);
        EXPECT_EQ(penalty(), charged) << "one charge however long it lasts";
        throttleTo(0);
        ASSERT_TRUE(runUntil([&] { return PlayerTrainManager::speed < limit() - 2; }, 30));
    }
}

TEST_F(Supervision, ReversingOverThePointsBehindThePlatformEndsTheTripOnceThePlayerHasReadWhy) {
    planTrip({2, 3});
    openDrive();
    boardPassengers();
    hand.click("Reverser");
    ASSERT_TRUE(Game::train().isReverse);
    throttleTo(0.3f);
    ASSERT_TRUE(runUntil([] { return shows("Wandered off path: End of Simulation"); }, 120));
    // After 0.8 seconds the message is still up and the drive still runs; the menu follows within
    // two more seconds.
    runSeconds(0.8f);
    EXPECT_EQ(scenes::current(), kDriveScene);
    EXPECT_TRUE(shows("Wandered off path: End of Simulation"));
    EXPECT_FALSE(Game::hub().endController->stopping());
    EXPECT_TRUE(runUntil([] { return scenes::current() == kMenuScene; }, 2));
    EXPECT_EQ(MainController::endResult, TripResult::Quit);
}

TEST_F(Supervision, ABufferStopHitBelowTwentyOnlyStopsTheTrain) {
    planTrip();
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    boardPassengers();
    hand.click("Reverser");
    // With a brake lever of its own, the train rolls on with the throttle closed: it is kept
    // between 10 and 15.
    const auto crashed = [] { return shows("Crashed into buffer"); };
    // At most 300 steps of half a second, so the approach may take 150 seconds. Each wait ends
    // early on the crash, which lets the speed below be read before another frame brings it to 0.
    for (int step = 0; step < 300 && !crashed(); ++step) {
        const float throttle = Game::hub().drivingControls->accCounterTranslation();
        // Between 10 and 15 the throttle stays as it is, so it is not switched back and forth at
        // every step.
        if (PlayerTrainManager::speed > 15 && throttle > 0) throttleTo(0);
        if (PlayerTrainManager::speed < 10 && throttle == 0) throttleTo(0.3f);
        runUntil(crashed, 0.5f);
    }
    ASSERT_TRUE(crashed());
    EXPECT_LT(PlayerTrainManager::speed, 20.0f);
    runFrames();
    EXPECT_EQ(PlayerTrainManager::speed, 0);
    EXPECT_EQ(penalty(), 0);
    runSeconds(2);
    EXPECT_FALSE(Game::hub().endController->stopping());
}

TEST_F(Supervision, ABufferStopHitAtTwentyOrMoreEndsTheTrip) {
    planTrip();
    openDrive();
    boardPassengers();
    hand.click("Reverser");
    throttleTo(0.3f);
    // Unlike the test above, the throttle stays at 0.3 all the way, which brings the train to the
    // buffer at 20 or more.
    ASSERT_TRUE(runUntil([] { return Game::hub().endController->stopping(); }, 150));
    EXPECT_EQ(MainController::endResult, TripResult::BufferCrash);
    EXPECT_EQ(penalty(), 20);
    EXPECT_EQ(PlayerTrainManager::speed, 0);
}

TEST_F(Supervision, RunningThroughAStationIsChargedOnceAndEndsTheTripAtTheNextPoints) {
    planTrip({1, 2, 3});
    openDrive();
    boardPassengers();
    ASSERT_TRUE(driveUntilTheEnd());
    EXPECT_EQ(MainController::endResult, TripResult::StationSkipped);
    // The range allows smaller charges, such as 10 for overspeeding, beside the 50 for the
    // station.
    EXPECT_GE(penalty(), 50);
    EXPECT_LT(penalty(), 100) << "one charge for the station missed";
    EXPECT_EQ(StationStopController::stationStoppedCount, 0);
}

}  // namespace
}  // namespace velmora
