/*
 * Drives a train through simulated frames and checks where its engine and cars stand, when it
 * gives up its track items and which events it raises. A typical test places the train, plans a
 * route if it needs one, sets a speed and then runs frames until a path empties or a condition
 * holds. An inactive throttle lets the cars lag behind the engine, so tests that use one call
 * catchUpCars before they compare car positions.
 */
#include "network/track/connecting_track.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "support/railway_test.h"
#include "support/traffic_judge.h"

namespace velmora::test {
namespace {

// Speed over frame rate sets the length of a step: 300 km/h at 10 fps moves a train 27 times as
// far in a frame as 160 km/h at 144 fps.
struct Pace {
    float fps;
    float kmh;
};

class OverTheChord : public RailwayTest, public testing::WithParamInterface<Pace> {
protected:
    OverTheChord() : RailwayTest(Railway::shippedRoute("lowland"), GetParam().fps) {}
};

TEST_P(OverTheChord, EveryPointMovesEvenlyAndEveryItemIsReleasedOnTime) {
    const TrafficJudge& judge = TrafficJudge::appoint();
    TrainController& train = place(5, 4, 7);
    ASSERT_TRUE(plan(train, 7));
    // Read after planning and before the train moves, so that distance run plus distance left can
    // be held against it all the way.
    const float announced = train.pathFinder->getDistanceToStation();
    drive(train, GetParam().kmh);
    runFrames();

    const float step = GetParam().kmh * kUnitsPerKmh / GetParam().fps;
    const std::array<const TrainPoint*, 2> ends{&train, train.cars.back().get()};
    float run = 0;
    while (!train.pathFinder->selected_path->path.empty()) {
        // The array deduces a value type, so these are copies from before the frame.
        const std::array before{ends[0]->object().position(), ends[1]->object().position()};
        runFrames();
        run += step;
        for (const std::size_t end : {0, 1}) {
            ASSERT_NEAR(glm::distance(before[end], ends[end]->object().position()), step, 0.03f);
        }
        const float left = train.pathFinder->getDistanceToStation();
        if (left > 0) {
            ASSERT_NEAR(run + left, announced, 0.5f);
        }
        // The path must empty within two steps and half a unit of the announced distance. As run
        // grows by a step each pass, this also ends the loop for a train that never arrives.
        ASSERT_LT(run, announced + 2 * step + 0.5f);
    }
    EXPECT_EQ(train.direction, Direction::forward) << "it left backward";
    EXPECT_EQ(judge.verdict().derailments, 0);
    for (const Ref<TrackItem>& item : findComponents<TrackItem>()) EXPECT_FALSE(item->holder());
}

// Test names carry the frame rate alone, as in 10fps, so each Pace needs a different one.
INSTANTIATE_TEST_SUITE_P(Paces, OverTheChord,
                         testing::Values(Pace{10, 300}, Pace{15, 100}, Pace{144, 160}),
                         [](const auto& pace) { return fmt::format("{}fps", pace.param.fps); });

class FarOverTheChord : public RailwayTest {
protected:
    FarOverTheChord() : RailwayTest(Railway::shippedRoute("lowland")) {}
};

TEST_F(FarOverTheChord, CarsKeepTheirPlacesWhileTheTrainComesNearAndGoesFarAgain) {
    const TrafficJudge& judge = TrafficJudge::appoint();
    TrainController& train = place(5, 4, 7);
    ASSERT_TRUE(plan(train, 7));
    Throttle& throttle = *train.object().component<Throttle>();
    drive(train, 100);
    int frames = 0;
    // In each cycle of 40 passes the throttle is off for the first 33 and on for the last 7.
    while (!train.pathFinder->selected_path->path.empty()) {
        // Mostly far, now and then near, over the points too.
        throttle.active = frames++ % 40 >= 33;
        runFrames();
        ASSERT_LT(frames, 20000);
    }
    throttle.active = false;
    runSeconds(1);
    EXPECT_EQ(judge.verdict().derailments, 0);
    train.catchUpCars();
    const TrainPoint* ahead = &train;
    for (const Ref<CompartmentController>& car : train.cars) {
        // Positions count along a track, so the gaps can be compared only once car and engine
        // share one.
        ASSERT_EQ(car->current_track, train.current_track);
        EXPECT_NEAR(std::abs(ahead->mysplinewalkerdistance->position -
                             car->mysplinewalkerdistance->position),
                    car->gap, 0.01);
        ahead = car.get();
    }
    for (const Ref<TrackItem>& item : findComponents<TrackItem>()) EXPECT_FALSE(item->holder());
}

using Motion = RailwayTest;

TEST_F(Motion, AFarTrainsCarsCaughtUpStandWhereTheEnginesStepsWouldHavePutThem) {
    TrainController& train = place(2, 3, 3);
    Throttle& throttle = *train.object().component<Throttle>();
    throttle.active = false;
    runFrames(2);
    std::vector<double> expected;
    for (const Ref<CompartmentController>& car : train.cars) {
        expected.push_back(car->mysplinewalkerdistance->position);
    }
    // A frame moves the cars by the speed left by the frame before, so it is read ahead of the
    // first frame and again after each one.
    float speed = std::abs(train.current_speed);
    for (int frame = 0; frame < 90; ++frame) {
        // A speed that changes every frame, slow enough to meet no item.
        drive(train, static_cast<float>(5 + frame % 7));
        runFrames();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            // The comparison below is exact, so this repeats the arithmetic: a float step added to
            // a double position, frame by frame. One sum over 30 frames could round differently.
            const float step = timing::delta() * speed;
            expected[i] += train.cars[i]->mysplinewalkerdistance->backward ? -step : step;
        }
        speed = std::abs(train.current_speed);
        // Respacing cars that stand at their spacing moves none.
        if (frame % 3 == 0) train.ReassigningPosition();
        // Cars are caught up after frames 29, 59 and 89, so each comparison covers 30 frames, with
        // respacings in between.
        if (frame % 30 != 29) continue;
        train.catchUpCars();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(train.cars[i]->mysplinewalkerdistance->position, expected[i]) << i;
            ASSERT_EQ(train.cars[i]->current_position, static_cast<float>(expected[i]));
        }
    }

    // A car moved off its spacing is put back by the next respacing, lagging or not.
    CompartmentController& car = *train.cars[2];
    // The shift is ten times the tolerance below, so a car left here would fail.
    car.placeAt(car.mysplinewalkerdistance->position + 0.01);
    runFrames(5);
    train.ReassigningPosition();
    train.catchUpCars();
    EXPECT_NEAR(
        train.cars[1]->mysplinewalkerdistance->position - car.mysplinewalkerdistance->position,
        car.gap, 1e-3);
}

TEST_F(Motion, ReversingTrainReportsWhenItsLastCarReachesPoints) {
    TrainController& train = place(2, 3, 3);
    int reports = 0;
    train.reversedOverPoints.add([&] { ++reports; });
    const float start = train.current_position;
    train.reverseTrain();
    EXPECT_FALSE(plan(train, 1));

    drive(train, 40);
    ASSERT_TRUE(runUntil([&] { return reports > 0; }, 60));
    EXPECT_LT(train.current_position, start);
    EXPECT_NEAR(train.current_position - train.cars.back()->current_position, train.length(),
                0.01f);
    // In reverse the last car gets to the points first, so they are measured against that car and
    // not the engine.
    const Ref<TrackItem> points = train.track_item[slotOf(TrackItemType::trackchange)];
    EXPECT_NEAR(points->track_position, train.cars.back()->current_position, 0.5f);
}

TEST_F(Motion, FlushingForgetsTheSlotsAndEveryCarsNextItem) {
    TrainController& train = place(2, 3, 3);
    drive(train, 40);
    // A second of running fills the slots, as the two assertions confirm; flushing empty ones
    // would prove nothing.
    runSeconds(1);
    ASSERT_TRUE(train.track_item[slotOf(TrackItemType::Signal)]);
    ASSERT_TRUE(train.cars.back()->nextItem());
    train.FlushNextTrackItems();
    EXPECT_THAT(train.track_item, testing::Each(testing::IsNull()));
    for (const Ref<CompartmentController>& car : train.cars) EXPECT_FALSE(car->nextItem());
    runFrames();
    EXPECT_TRUE(train.track_item[slotOf(TrackItemType::Signal)]) << "found again";
}

TEST_F(Motion, CarsDoNotPileUpAtTheEndOfATrack) {
    TrainController& train = place(2, 3, 3);
    drive(train, 200);
    ASSERT_TRUE(
        runUntil([&] { return train.current_position == train.current_track->length(); }, 90));
    // The speed asked for still stands, so cars that rolled on after the engine stopped would
    // close up now.
    runSeconds(2);
    EXPECT_NEAR(train.current_position - train.cars.back()->current_position, train.length(),
                0.01f);
}

TEST_F(Motion, PointsThrownUnderTheHeadAreADerailment) {
    TrainController& train = place(2, 2, 3);
    int derailments = 0;
    train.trainDerail.add([&] { ++derailments; });
    ASSERT_TRUE(plan(train, 3));
    drive(train, 60);
    ASSERT_TRUE(runUntil([&] { return train.is_connecting_spline; }, 60));
    // The head is already on the connecting spline, so this takes the points away beneath it.
    train.connectingTrack->switchTracks = false;
    const TrafficJudge& judge = TrafficJudge::appoint();
    runSeconds(6);
    // Exactly one in six seconds: the event must not repeat with every frame.
    EXPECT_EQ(derailments, 1);
    EXPECT_EQ(judge.verdict().derailments, 1);
}

}  // namespace
}  // namespace velmora::test
