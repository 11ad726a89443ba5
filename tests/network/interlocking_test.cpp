/*
 * Sets trains on a small railway and checks how paths, signals and points are shared among them.
 * Trains are placed by station, platform and next station; planning gives a train a path whose
 * signals can be read off, or none and a train to wait for. Some tests only plan, while others
 * open the railway, run simulated time and watch who gets the points, how the computer drivers
 * brake and what becomes of far trains. The order in which trains are placed and planned can
 * decide who holds what, so it is part of such a test.
 */
#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "network/computer/ai_train_assistant.h"
#include "network/computer/ai_train_manager.h"
#include "network/track/connecting_track.h"
#include "network/track/track_type.h"
#include "platform/graphics/camera.h"
#include "support/railway_test.h"
#include "support/traffic_judge.h"

namespace velmora::test {
namespace {

using enum SignalState;
using testing::Each;

class Interlocking : public RailwayTest {
protected:
    // Reads the signals left on the path in travel order; the train must have a selected path.
    static std::vector<SignalState> aspects(const TrainController& train) {
        std::vector<SignalState> found;
        for (const PathInfo& step : train.pathFinder->selected_path->path) {
            if (step.item->signal()) found.push_back(step.item->signal()->state());
        }
        return found;
    }

    // The ids name the stations of the trip in order; index 1 targets the second, as the train
    // already stands at the first.
    static void makePlayer(TrainController& train, std::initializer_list<int> trip) {
        train.becomePlayer();
        for (const int id : trip) {
            Game::gameData->StationList.push_back({MainController::routeInfo->station(id)});
        }
        Game::gameData->targetStationIndex = 1;
    }

    TrainController& placeDriven(int station, int platform, int next) {
        const Ref<TrackItem> start = network.getStation(station, next, platform);
        TrainController& train = railway.build({.platform = start, .no_of_compartments = 8});
        train.object().add<AITrainManager>();
        train.object().add<AITrainAssistant>().Init(*start->platform(), {next});
        return train;
    }

    struct Approach {
        TrainController& slow;
        TrainController& train;
        const AITrainManager& driver;
    };

    /// A computer-driven train set off behind a slow one that stops short of the next station,
    /// so that a red signal lies between them.
    Approach approachASlowTrainAhead() {
        TrainController& slow = place(1, 4, 2);
        // A function that returns a value cannot use the fatal checks, so these only record a
        // failure and callers look at HasFailure() before they go on.
        EXPECT_TRUE(plan(slow, 2));
        TrainController& train = placeDriven(1, 3, 2);
        railway.open();
        drive(slow, 100);
        // The slow train is halted with less than 500 to go, so it still occupies the line before
        // the station.
        EXPECT_TRUE(runUntil([&] { return slow.pathFinder->getDistanceToStation() < 500; }, 90));
        drive(slow, 0);
        return {slow, train, *train.object().component<AITrainManager>()};
    }
};

TEST_F(Interlocking, ClearPathRunsStraightAndEndsInAYellow) {
    TrainController& train = place(1, 3, 2);
    int found = 0;
    train.pathFinder->pathFoundEvent.add([&] { ++found; });
    ASSERT_TRUE(plan(train, 2));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(destinationOf(train).platform_id, 3);
    EXPECT_FALSE(train.pathFinder->getNextTrackChangeItem());

    std::vector<SignalState> shown = aspects(train);
    EXPECT_EQ(shown.back(), Yellow);
    // The closing yellow is taken off so that the rest can be checked as green.
    shown.pop_back();
    EXPECT_THAT(shown, Each(Green));

    // Fetched before the release, which takes the path away.
    const Ref<TrackItem> signal = train.pathFinder->getNextSignalItem();
    network.unsubscribeAll(train);
    EXPECT_EQ(signal->signal()->state(), Red);
    EXPECT_EQ(train.pathFinder->completion_state, PathCompletionState::no_path);
}

TEST_F(Interlocking, TakenAndUnsuitablePlatformsAreNeverChosen) {
    place(2, 3, 1);
    // With platform 3 taken and platform 4 for goods, two are left for three trains, and the last
    // one planned must wait.
    network.getStation(2, 3, 4)->platform()->platformType = PlatformType::goods;
    TrainController& first = place(1, 3, 2);
    TrainController& second = place(1, 4, 2);
    TrainController& third = place(1, 2, 2);
    ASSERT_TRUE(plan(first, 2));
    ASSERT_TRUE(plan(second, 2));
    EXPECT_THAT((std::array{destinationOf(first).platform_id, destinationOf(second).platform_id}),
                testing::UnorderedElementsAre(1, 2));
    EXPECT_FALSE(plan(third, 2));
    EXPECT_TRUE(third.pathFinder->dependantTrain);
}

TEST_F(Interlocking, TrainWithoutAPathPlansAgainWhileAllStand) {
    for (const int platform : {1, 2, 3}) place(2, platform, 3);
    PlatformController& last = *network.getStation(2, 3, 4)->platform();
    last.platformType = PlatformType::goods;
    TrainController& train = place(1, 3, 2);
    // Only the target is set, so the planning has to come from the running railway.
    train.target_station = 2;
    railway.open();
    runSeconds(30);
    ASSERT_FALSE(train.pathFinder->selected_path);

    // A platform comes free, and nothing happens that would start a refresh pass.
    last.platformType = PlatformType::both;
    EXPECT_TRUE(runUntil([&] { return train.pathFinder->selected_path.has_value(); }, 10));
}

TEST_F(Interlocking, SecondTrainWaitsUntilTheLastCarClearsThePoints) {
    TrainController& first = place(1, 3, 2);
    TrainController& second = place(1, 4, 2);
    ASSERT_TRUE(plan(first, 2));
    ASSERT_TRUE(plan(second, 2));
    EXPECT_EQ(nextAspect(second), Red);
    EXPECT_EQ(second.pathFinder->dependantTrain.get(), &first);

    // These are the points both trains need; their holder changes from first to second once the
    // last car is at them.
    const Ref<TrackItem> shared = first.track_item[slotOf(TrackItemType::trackchange)];
    railway.open();
    drive(first, 50);
    ASSERT_TRUE(runUntil([&] { return shared->holder().get() == &second; }, 60));
    EXPECT_NEAR(first.cars.back()->current_position, shared->track_position, 0.5f);
    // Holding the points is not enough: the signal turns a little later, and to yellow because the
    // next one is still red.
    EXPECT_EQ(nextAspect(second), Red);
    ASSERT_TRUE(runUntil([&] { return nextAspect(second) != Red; }, 60));
    EXPECT_EQ(nextAspect(second), Yellow);
    EXPECT_EQ(aspects(second).at(1), Red) << "the first train is just beyond it";
}

TEST_F(Interlocking, ReleasingATrainTakesOutEachEntryOfItsAndNoOther) {
    TrainController& first = place(1, 3, 2);
    TrainController& second = place(1, 4, 2);
    ASSERT_TRUE(plan(first, 2));
    ASSERT_TRUE(plan(second, 2));
    std::vector<Ref<TrackItem>> queues;
    for (const Ref<TrackType>& track : network.tracks) {
        for (const Ref<TrackItem>& item : track->items()) {
            if (item->is(TrackItemType::station) || item->signal() || item->connectingTrack()) {
                queues.push_back(item);
            }
        }
    }
    const auto entriesOf = [&](const TrainController& train) {
        return std::ranges::count_if(queues,
                                     [&](const auto& item) { return item->queues(train.item); });
    };
    ASSERT_GT(entriesOf(first), 0);
    // Kept to show that releasing the first train leaves the second's entries alone.
    const auto others = entriesOf(second);
    ASSERT_GT(others, 0);

    // The first train also queues at every platform and signal, leaving two of three again as a
    // crossing would, so that what it remembers is pruned on the way.
    int queued = 0;
    for (const Ref<TrackItem>& item : queues) {
        // Points are left out, and so are the places where the train queues already, which keeps
        // it from subscribing twice.
        if (item->connectingTrack() || item->queues(first.item)) continue;
        item->subscribe(first.item);
        // Entries 1 and 2 are withdrawn and 3 is kept, then 4 and 5 are withdrawn and 6 is kept.
        if (++queued % 3 != 0) item->removeSubscription(first.item);
    }
    ASSERT_GT(queued, 40);
    // A signal lit while no train queues for it falls back to Red, as at any release.
    SignalController& stray =
        *std::ranges::find_if(
             queues,
             [](const auto& item) { return item->signal() && item->getSubscribedNumber() == 0; })
             ->get()
             ->signal();
    stray.changeSignalState(Green);

    network.unsubscribeAll(first);
    EXPECT_EQ(entriesOf(first), 0);
    EXPECT_EQ(entriesOf(second), others);
    EXPECT_EQ(stray.state(), Red);
    for (const Ref<TrackItem>& item : queues) {
        if (item->signal() && item->getSubscribedNumber() == 0) {
            EXPECT_EQ(item->signal()->state(), Red) << item->name();
        }
    }
}

TEST_F(Interlocking, TrainsKeepToTheirOwnLine) {
    TrainController& train = place(1, 2, 2);
    ASSERT_TRUE(plan(train, 2));
    // From platform 2 the path crosses points to reach platform 3, where the train from platform 3
    // arrives without any.
    EXPECT_TRUE(train.pathFinder->getNextTrackChangeItem());
    EXPECT_EQ(destinationOf(train).platform_id, 3);
}

TEST_F(Interlocking, HalfPathIsExtendedOnTheWayThroughASkippedStation) {
    TrainController& train = place(1, 3, 2);
    makePlayer(train, {1, 2, 3});
    // Index 2 makes station 3 the target, so station 2 is passed; the first plan gets only that
    // far and counts as half.
    Game::gameData->targetStationIndex = 2;
    ASSERT_TRUE(plan(train, 3));
    EXPECT_EQ(train.pathFinder->completion_state, PathCompletionState::half_path);
    EXPECT_EQ(destinationOf(train).station_id, 2);

    // Were the path extended too late, the train would cross a red signal and fail here.
    train.trainSignalCrossed.add(
        [](Ref<TrackItem> signal) { EXPECT_NE(signal->signal()->state(), Red); });
    railway.open();
    drive(train, 100);
    // Items leave the path as the train passes them, so an empty one means that it has been run to
    // its end.
    ASSERT_TRUE(runUntil([&] { return train.pathFinder->selected_path->path.empty(); }, 200));
    EXPECT_EQ(train.pathFinder->completion_state, PathCompletionState::full_path);
}

TEST_F(Interlocking, DepartingTrainGoesBeforeOneThatIsStillALegAway) {
    for (const int platform : {1, 2}) place(2, platform, 3);
    TrainController& leaving = place(2, 4, 3);
    // This one must cross the other's way out to reach the only free platform.
    TrainController& arriving = place(3, 2, 2);
    // The arriving train asks first and still has to give way.
    ASSERT_TRUE(plan(arriving, 2));
    ASSERT_TRUE(plan(leaving, 3));
    EXPECT_NE(nextAspect(leaving), Red);
    EXPECT_EQ(arriving.pathFinder->dependantTrain.get(), &leaving);
    EXPECT_THAT(aspects(arriving), testing::Contains(Red));
}

TEST_F(Interlocking, ComputerTrainsLeaveThePlayerTheLastPlatformAhead) {
    for (const int platform : {1, 2, 4}) place(3, platform, 2);
    TrainController& player = place(1, 3, 2);
    makePlayer(player, {1, 2, 3});
    ASSERT_TRUE(plan(player, 2));
    // One platform is free at station 3, where the player goes after station 2, so the computer's
    // plan must fail.
    EXPECT_FALSE(plan(place(2, 4, 3), 3));
}

TEST_F(Interlocking, TwoFullStationsThatWantEachOtherGetMoving) {
    const TrafficJudge& judge = TrafficJudge::appoint();
    for (const int platform : {1, 2, 3, 4}) {
        placeDriven(1, platform, 2);
        placeDriven(2, platform, 1);
    }
    EXPECT_FALSE(network.checkDeadLock(3, 2));
    railway.open();
    // Arrivals are added up over the trains, so eight may include one that arrived twice.
    EXPECT_TRUE(runUntil([&] { return judge.verdict().ai_arrivals >= 8; }, 900));
    EXPECT_EQ(judge.verdict().collisions, 0);
}

TEST_F(Interlocking, LastFreePlatformGoesOnlyToATrainThatHeadsTheOtherWay) {
    for (const int platform : {1, 2, 3}) placeDriven(2, platform, 1);
    // A true answer lets a train from the first station take the last platform of the second.
    // Three trains at station 2 want to go to 1: one more from 3 would want the same, while one
    // from 1 heads the other way.
    EXPECT_FALSE(network.checkDeadLock(3, 2));
    EXPECT_TRUE(network.checkDeadLock(1, 2));
    EXPECT_TRUE(network.checkDeadLock(2, 1)) << "trains turn at the end of the line";
}

TEST_F(Interlocking, ComputerDriverStopsShortOfARedSignalAndGoesOnWhenItClears) {
    const Approach approach = approachASlowTrainAhead();
    ASSERT_FALSE(HasFailure());
    TrainController& slow = approach.slow;
    TrainController& train = approach.train;
    const AITrainManager& driver = approach.driver;

    // The state can be entered while the train still brakes, so a speed of zero is awaited as
    // well.
    ASSERT_TRUE(
        runUntil([&] { return driver.state == AIState::signalStop && driver.speed == 0; }, 200));
    EXPECT_NEAR(train.pathFinder->getDistanceToItem(train.pathFinder->getNextSignalItem()), 28, 3);

    drive(slow, 100);
    ASSERT_TRUE(runUntil([&] { return slow.pathFinder->getDistanceToStation() < 5; }, 90));
    drive(slow, 0);
    ASSERT_TRUE(runUntil([&] { return driver.state == AIState::station_stop; }, 200));
    EXPECT_NEAR(driver.distanceToStation(), 13, 3);
}

TEST_F(Interlocking, ComputerDriverHeedsTheRedSignalItLastSawWhenThePathHoldsNone) {
    const Approach approach = approachASlowTrainAhead();
    ASSERT_FALSE(HasFailure());
    TrainController& train = approach.train;
    const AITrainManager& driver = approach.driver;
    ASSERT_TRUE(runUntil([&] { return driver.state == AIState::signalStop; }, 200));

    // Taken now, because the next signal is looked up on the path that is stripped below.
    const Ref<TrackItem> signal = train.pathFinder->getNextSignalItem();
    std::erase_if(train.pathFinder->selected_path->path,
                  [](const PathInfo& step) { return step.item->signal(); });
    runFrames();
    EXPECT_EQ(driver.state, AIState::signalStop);
    signal->signal()->changeSignalState(Green);
    runFrames();
    EXPECT_EQ(driver.state, AIState::run);
}

TEST_F(Interlocking, ComputerDriverAtItsSpeedSlowsGentlyWhenTheTripEnds) {
    TrainController& train = placeDriven(1, 3, 2);
    AITrainManager& driver = *train.object().component<AITrainManager>();
    railway.open();
    ASSERT_TRUE(runUntil([&] { return driver.state == AIState::run; }, 200));
    // Setting the speed directly skips the run-up to it.
    driver.speed = 95;
    runFrames();
    ASSERT_EQ(driver.speed, 95) << "a train near the camera cruises at 95";

    network.isStopping = true;
    runSeconds(1);
    // About 2 is lost in one second, a gentle slope rather than a stop.
    EXPECT_NEAR(driver.speed, 93, 0.1f);
}

TEST_F(Interlocking, FarTrainsAreParkedAndComeBackWithTheHorn) {
    TrainController& train = placeDriven(1, 3, 2);
    int horns = 0;
    train.object().component<AITrainManager>()->hornSounded.add([&] { ++horns; });
    const Object& body = train.object().parent()->child(0);
    Object& camera = Object::create("Camera").add<Camera>().object();

    // The heights 360 and 340 lie on either side of the distance at which a train is parked.
    camera.setPosition(train.object().position() + 360.0f * kUp);
    runSeconds(2.1f);
    // The body is put at 1000 on each axis while the train object keeps its place on the track,
    // from which the camera is set next.
    EXPECT_EQ(body.position(), Vec3(1000));
    camera.setPosition(train.object().position() + 340.0f * kUp);
    runSeconds(7.1f);
    EXPECT_NEAR(glm::distance(body.position(), train.object().position()), 5, 0.01f);
    EXPECT_EQ(horns, 1);
}

}  // namespace
}  // namespace velmora::test
