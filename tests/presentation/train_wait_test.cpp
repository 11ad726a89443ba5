#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "network/computer/ai_train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/spline/spline.h"
#include "presentation/waiting/render_cam_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;

/// The player's train stands at its first platform, short of the signal out of it, with the
/// computer-driven trains running about.
class TrainWait : public test::DriveTest {
protected:
    void SetUp() override {
        planTrip({1, 2});
        openDrive();
        boardPassengers();
        signal = supervision().signalAhead();
        ASSERT_TRUE(signal);
        ASSERT_LE(supervision().distanceToSignal(), 200);
        for (const Ref<TrainController>& train :
             TrackChangeTechController::trackManager->train_list) {
            if (train->object().component<AITrainManager>()) others.push_back(train);
        }
        ASSERT_GE(others.size(), 2u);
    }

    static TrackSupervision& supervision() { return *Game::playerTrainManager->supervision; }
    static const RenderCamController& overlay() { return *Game::hub().renderController; }
    static AITrainManager& driverOf(const Ref<TrainController>& train) {
        return *train->object().component<AITrainManager>();
    }

    /// Runs with the signal red and the way held by `other`, or by no train yet, as the
    /// interlocking leaves it for a train that must wait; set afresh each frame, since the
    /// interlocking reviews the player's path as the other trains move.
    bool waitBehind(Ref<TrainController> other, const std::function<bool()>& done, float limit) {
        return runUntil(
            [&] {
                Game::train().pathFinder->dependantTrain = other;
                signal->signal()->changeSignalState(SignalState::Red);
                return done();
            },
            limit);
    }
    static bool open() { return overlay().isRenderCamActive; }

    Ref<TrackItem> signal;
    std::vector<Ref<TrainController>> others;
};

TEST_F(TrainWait, ARedSignalOpensTheOverlayOverTheControlsForTheTrainInTheWayUntilItClears) {
    const AITrainManager& awaited = driverOf(others.front());
    ASSERT_TRUE(waitBehind(others.front(), open, 5));
    EXPECT_TRUE(findShown("WaitNotice"));
    EXPECT_FALSE(findShown("ThrottleLever")) << "the overlay takes the place of the controls";
    EXPECT_TRUE(shows(awaited.trainRealName));
    const Ref<CityClass> bound_for =
        MainController::allAssetManager->GetCityClassFromID(others.front()->target_station);
    ASSERT_TRUE(bound_for);
    EXPECT_TRUE(shows(bound_for->name()));

    Game::train().pathFinder->dependantTrain = {};
    signal->signal()->changeSignalState(SignalState::Green);
    ASSERT_TRUE(runUntil([] { return !open(); }, 3));
    EXPECT_FALSE(findShown("WaitNotice"));
    EXPECT_TRUE(findShown("ThrottleLever"));
}

TEST_F(TrainWait, TheWatchAfterAStopHandsOverToTheSignalsWatchWhenNothingHoldsTheWayYet) {
    // As during a stop: the track ahead is not watched, so only the stop's own watch sees the
    // signal red.
    supervision().rest();
    signal->signal()->changeSignalState(SignalState::Red);
    Game::hub().renderController->RenderCamNoPathFunc();
    EXPECT_FALSE(waitBehind({}, open, 2)) << "nothing to wait for yet";

    ASSERT_TRUE(waitBehind(others.front(), open, 5));
    EXPECT_TRUE(shows(driverOf(others.front()).trainRealName));
}

TEST_F(TrainWait, ACardHiddenForATrainFarFromItsStationStaysHiddenUntilTheOverlayCloses) {
    // A train with room behind it on its track: moved back there, it is reckoned that much
    // further from its station.
    const auto back = [](const Ref<TrainController>& train) {
        const float further = 5100 - driverOf(train).distanceToStation();
        return train->current_position - signOf(train->direction) * further;
    };
    const auto has_room = [&](const Ref<TrainController>& train) {
        return !train->is_connecting_spline && back(train) >= 0 &&
               back(train) <= train->current_track->length();
    };
    // The trains gain room as they run on, and each knows its distance once under way.
    ASSERT_TRUE(runUntil([&] { return std::ranges::any_of(others, has_room); }, 60));
    const auto roomy = std::ranges::find_if(others, has_room);
    TrainController& far = **roomy;
    const AITrainManager& driver = driverOf(*roomy);
    const float near_place = far.current_position;
    far.placeAt(back(*roomy));
    runFrames();
    ASSERT_GE(driver.distanceToStation(), 5000);

    ASSERT_TRUE(waitBehind(*roomy, open, 5));
    EXPECT_FALSE(findShown("WaitCard"));
    far.placeAt(near_place);
    EXPECT_FALSE(waitBehind(
        *roomy, [&] { return findShown("WaitCard") != nullptr; }, 2));
    ASSERT_LT(driver.distanceToStation(), 5000);
    EXPECT_TRUE(open());

    Game::train().pathFinder->dependantTrain = {};
    signal->signal()->changeSignalState(SignalState::Green);
    ASSERT_TRUE(runUntil([] { return !open(); }, 3));
    ASSERT_TRUE(waitBehind(*roomy, open, 5));
    EXPECT_TRUE(findShown("WaitCard")) << "shown afresh once the overlay has closed";
}

}  // namespace
}  // namespace velmora
