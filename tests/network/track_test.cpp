/*
 * Checks the parts of the network that trains rely on: the ordered items of a track, the queues at
 * points, the searches for stations and routes, the choice of a free platform, and the signal
 * lamps. Item order comes first, since each item finds its neighbours through links that insertion
 * and removal maintain. Queue tests subscribe train items directly, without driving, and read how
 * the points lie. Lamp tests let time pass and compare materials.
 */
#include "driving/game.h"
#include "driving/input_controller.h"
#include "network/paths/route_search.h"
#include "network/signals/changing_signal.h"
#include "network/signals/signal_controller.h"
#include "network/stations/path_finder.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_type.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/graphics/mesh_renderer.h"
#include "support/railway_test.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using MainTrack = EngineTest;

TEST_F(MainTrack, KeepsItsItemsInOrderAndLinked) {
    Object& holder = Object::create("track");
    TrackType& track = holder.add<TrackType>();
    // Returns the new item, so that the checks can name it by where it was put.
    const auto insert = [&](float position) -> Ref<TrackItem> {
        TrackItem& item = holder.add<TrackItem>(TrackItemType::Signal);
        item.track_position = position;
        track.sortAndInsertTrackItems(item);
        return item;
    };
    // Inserted from the far end inwards, so the order has to come from the positions. Of the two
    // at 50, the later one goes behind the earlier.
    const auto far = insert(90), middle = insert(50), twin = insert(50), near = insert(10);
    EXPECT_THAT(track.items(), ElementsAre(near, middle, twin, far));
    // The first link is the neighbour backward, the second the one forward; a missing neighbour is
    // null.
    EXPECT_THAT(twin->adjacent_track_items, ElementsAre(middle, far));

    EXPECT_TRUE(track.removeItem(*middle));
    EXPECT_THAT(near->adjacent_track_items, ElementsAre(nullptr, twin));
    EXPECT_THAT(twin->adjacent_track_items, ElementsAre(near, far));
    EXPECT_THAT(middle->adjacent_track_items, ElementsAre(near, twin)) << "it keeps its own";
    // The item is already gone, so this returns false and accounts for the one error expected
    // below.
    EXPECT_FALSE(track.removeItem(*middle));
    expected_errors = 1;

    // Fixed items see past the trains between them, and the trains see the fixed items.
    const Ref<TrackItem> train = holder.add<TrackItem>(TrackItemType::Train);
    train->track_position = 30;
    // The train goes where its 30 belongs, between 10 and 50, although the item at 90 is passed
    // along.
    track.sortAndInsertTrackItems(*train, far);
    EXPECT_THAT(track.items(), ElementsAre(near, train, twin, far));
    EXPECT_EQ(near->nextFixedItem(Direction::forward), twin);
    EXPECT_EQ(twin->nextFixedItem(Direction::backward), near);
    EXPECT_EQ(train->nextFixedItem(Direction::backward), near);
    // The new item lies at 20, with the train at 30 between it and the twin at 50. It must skip
    // the train, and the train must now see 20 behind it and no longer 10.
    EXPECT_EQ(insert(20)->nextFixedItem(Direction::forward), twin);
    EXPECT_EQ(train->nextFixedItem(Direction::backward)->track_position, 20);
}

// Members are initialised in the order of declaration, so points has to stay ahead of the two ends
// taken from it. The three trains stand on tracks 1 to 3 of station 1, and the tests use only
// their items.
class Points : public RailwayTest {
protected:
    ConnectingTrack& points = *findComponent<ConnectingTrack>();
    Ref<TrackItem> near_end = points.connectedTrackItems[0];
    Ref<TrackItem> far_end = points.connectedTrackItems[1];
    Ref<TrackItem> elsewhere = network.getStation(1, 2, 1);
    Ref<TrackItem> one = place(1, 1, 2).item;
    Ref<TrackItem> two = place(1, 2, 2).item;
    Ref<TrackItem> three = place(1, 3, 2).item;
};

TEST_F(Points, LieAsTheFirstTrainInTheQueueNeedsThem) {
    // The second argument is the item the train goes to next. Naming the far end queues the train
    // there as well, which is why the far end counts two, while the first in line, bound
    // elsewhere, keeps the points straight.
    near_end->subscribe(one, elsewhere);
    near_end->subscribe(two, far_end);
    near_end->subscribe(one, far_end);
    EXPECT_EQ(far_end->getSubscribedNumber(), 2);
    EXPECT_FALSE(points.switchTracks);

    // Now the second train is first in line and bound for the far end, so the points switch.
    near_end->removeSubscription(one);
    EXPECT_TRUE(points.switchTracks);
    // Leaving the near end for the far end gives up only the near one; the train still holds the
    // far end.
    near_end->removeSubscription(two, far_end);
    EXPECT_EQ(far_end->getSubscribedItem(0), two) << "held until the far end is cleared";
    far_end->removeSubscription(two, elsewhere);
    // Zero also shows that the first train's place at the far end went when it left the near end.
    EXPECT_EQ(far_end->getSubscribedNumber(), 0);
    EXPECT_TRUE(points.switchTracks) << "an empty queue leaves them as they were";
}

TEST_F(Points, LetOnlyTheSecondTrainPassAndOnlyOnTheOtherMainTrack) {
    near_end->subscribe(one, elsewhere);
    near_end->subscribe(two, elsewhere);
    far_end->subscribe(three, elsewhere);
    // Trains one and two queue at the near end and three at the far end. Two has one ahead of it,
    // and three has both.
    EXPECT_EQ(points.rivalsBefore(two).size(), 1U);
    EXPECT_EQ(points.rivalsBefore(three).size(), 2U) << "a third train may not pass";
    near_end->removeSubscription(two);
    // With only one other train left, and that on the other main track, three may pass.
    EXPECT_THAT(points.rivalsBefore(three), IsEmpty());

    far_end->removeSubscription(three);
    // Bound for the near end, three now crosses to the track where one is waiting, so one becomes
    // a rival again.
    far_end->subscribe(three, near_end);
    EXPECT_EQ(points.rivalsBefore(three).size(), 1U) << "it runs through the connecting spline";
}

class Junction : public RailwayTest {
protected:
    Junction() : RailwayTest(Railway::shippedRoute("lowland")) {}
};

TEST_F(Junction, PlatformsReachEveryStationThatNeedsNoReversal) {
    // Takes the platform on track 1 of the station, on the side that faces the neighbour given by
    // towards.
    const auto reach = [&](int station, int towards) {
        return network.getStation(station, towards, 1)->platform()->possible_targets_ids;
    };
    EXPECT_THAT(reach(3, 4), UnorderedElementsAre(4, 5, 6, 7, 8));
    // The two sides of station 5 share no target: facing 4 it reaches six stations, facing 6 only
    // that one.
    EXPECT_THAT(reach(5, 4), UnorderedElementsAre(1, 2, 3, 4, 7, 8));
    EXPECT_THAT(reach(5, 6), ElementsAre(6));
    // No platform leads from a station to itself, so the lookup gives null.
    EXPECT_FALSE(network.getStation(1, 1, 1));
}

using Ring = EngineTest;

TEST_F(Ring, BothSearchesEndOnALoopWithoutPlatforms) {
    const Object& ring = instantiate(parseTemplate(R"({"name": "Ring", "children": [
      {"name": "main Splines", "children": [{"name": "Line", "id": "line",
        "components": [{"component": "Spline"}, {"component": "TrackType", "track": "#line"}],
        "children": [{"name": "CP0000"}, {"name": "CP0001", "position": [0, 0, 100]}]}]},
      {"name": "Start", "components": [{"component": "TrackItem", "trackItemType": 1},
        {"component": "SplineFollower", "spline": "#line", "position": 50}]},
      {"name": "Return", "components": [{"component": "Spline"},
        {"component": "ConnectingTrack", "directionCompatible": [1, 0]}], "children": [
        {"name": "CP0000", "components": [{"component": "TrackItem"},
          {"component": "SplineFollower", "spline": "#line", "position": 90}]},
        {"name": "CP0001", "components": [{"component": "TrackItem"},
          {"component": "SplineFollower", "spline": "#line", "position": 10}]}]}]})",
                                                   "ring", resources::library()));
    Object& manager = Object::create("TrackManager");
    manager.add<TrackManager>();
    manager.add<TrackChangeTechController>();
    runSeconds(2);
    TrackItem& start = *ring.findChild("Start")->component<TrackItem>();
    // The searches follow the links between items, so an unlinked start would make the empty
    // result below meaningless.
    ASSERT_TRUE(start.nextFixedItem(Direction::forward));

    EXPECT_THAT(manager.add<PathFinder>().getAllPossibleStations(start, Direction::forward),
                IsEmpty());
    RouteSearch search(start, Direction::forward, 1, {});
    // A fixed number of steps, so that a search which kept circling would fail the check and not
    // hang the test.
    for (int step = 0; step < 10; ++step) search.step();
    EXPECT_TRUE(search.finished());
}

using Stations = RailwayTest;

TEST_F(Stations, OfferOnlyEmptyTracksOfAFittingType) {
    // A lone locomotive stands beside just one of its track's two items, here the other one.
    place(2, 1, 1, 0);
    place(2, 2, 3);
    network.getStation(2, 3, 3)->platform()->platformType = PlatformType::goods;
    // Tracks 1 and 2 are occupied and 3 is for goods, which leaves 4. One draw could hit it by
    // chance, hence twenty.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(network.getStation(2, 3, PlatformType::passenger), network.getStation(2, 3, 4));
    }
    place(2, 4, 3);
    // With track 4 taken as well nothing fits, and the result is null.
    EXPECT_FALSE(network.getStation(2, 3, PlatformType::passenger));
}

class Lamps : public EngineTest {
protected:
    static InputController& openHub() {
        // Lamps take their materials from this hub, so a test decides when it comes into being.
        Game::inputController = Object::create("GameScene").add<InputController>();
        return Game::hub();
    }

    /// A signal post whose lamp shows its model's own blue.
    static Material& lampOf(Object& post) {
        Material& lamp = post.addChild("SignalRed").add<MeshRenderer>().material;
        // Full blue marks a lamp that nothing has painted yet.
        lamp.color = Color::hex(0x0000FF);
        post.add<ChangingSignal>().signalitem = post;
        return lamp;
    }
};

TEST_F(Lamps, FollowTheirSignalWithALag) {
    const InputController& hub = openHub();
    Object& post = Object::create("signal");
    SignalController& signal = post.add<SignalController>();
    const Material& lamp = lampOf(post);
    runFrames();
    EXPECT_EQ(lamp.color.b, 1);
    runSeconds(3);
    EXPECT_EQ(lamp, hub.signal_mat[0]);

    signal.changeSignalState(SignalState::Green);
    // One second after the change the lamp still shows the old aspect, and after eight it shows
    // the new one, so the lag lies between them.
    runSeconds(1);
    EXPECT_EQ(lamp, hub.signal_mat[0]);
    runSeconds(7);
    EXPECT_EQ(lamp, hub.signal_mat[2]);
}

TEST_F(Lamps, LightUpOnlyOnceTheHubExistsAndLeaveAnUnchangedAspectAlone) {
    Object& post = Object::create("signal");
    post.add<SignalController>();
    Material& lamp = lampOf(post);
    runSeconds(12);
    EXPECT_EQ(lamp.color.b, 1);

    const InputController& hub = openHub();
    runSeconds(3);
    EXPECT_EQ(lamp, hub.signal_mat[0]);
    // A mark painted by hand: assigning the hub's material again would wipe it out.
    lamp.color = Color::hex(0x00FF00);
    runSeconds(12);
    EXPECT_EQ(lamp.color.g, 1) << "a second Red must not touch the material";
}

TEST_F(Lamps, BlinkFromDarkToBright) {
    Object& prop = Object::create("lamp");
    const Material& lamp = prop.add<MeshRenderer>().material;
    prop.add<RedLight>();
    runFrames();
    EXPECT_LT(lamp.color.r, 0.6f);
    // The lamp starts dark and must be at full red 0.55 seconds later.
    runSeconds(0.55f);
    EXPECT_EQ(lamp.color.r, 1);
}

}  // namespace
}  // namespace velmora::test
