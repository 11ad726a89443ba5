/*
 * These tests check the shipped map and what a trip takes from it: path searches, stop marks, the
 * order of calls and the timetable. Most trip tests hand a list of station ids to setStops() and
 * then read the marks in `trip().StationList`. From there drive() follows the trip by station id
 * alone, while timetable() makes the legs be reckoned and reads one row for each stop. The
 * catalogue and the trip are shared state that some tests edit directly, so an edit has to come
 * before the call that reads it.
 */
#include "network/computer/itinerary.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Ids = std::vector<int>;
using enum StopState;
using enum Direction;

/// On the shipped map. Route 0 has a triangular junction, and two interchanges:
///
///     1 - 2 - 3 - 4 -< 5 - 6 - 9 .. 13     route 1 from 6 on
///                      7 - 8 - 14 .. 18    route 2 from 8 on
class StationGraph : public test::GameTest {
protected:
    // GoogleTest builds a new fixture for each test, so boot() runs ahead of every test body.
    StationGraph() { boot(); }

    static Ref<CityClass> at(int id) { return catalogue().GetCityClassFromID(id); }

    static Ids idsOf(const AllAssetManager::Stations& stations) {
        Ids ids;
        for (const auto& station : stations) ids.push_back(station->stationid);
        return ids;
    }

    static std::vector<Ids> idsOf(const std::vector<RouteInfoMenu>& lines) {
        std::vector<Ids> ids;
        for (const auto& line : lines) ids.push_back(idsOf(line.cities));
        return ids;
    }

    // Reads the first connection on that side only. At a junction the times of the other arms are
    // not looked at.
    static float minutesLeaving(int id, Direction way) {
        return at(id)->connections(way).at(0).timer;
    }

    static std::vector<float> timetable() {
        // The rows are filled by this call, so they have to be read after it.
        AllAssetManager::TraverseTimeTravelCity();
        std::vector<float> minutes;
        for (const TimerData& row : trip().timerData) minutes.push_back(row.timerData);
        return minutes;
    }

    /// The stations called at when the trip is driven to its end.
    static Ids drive() {
        Ids calls{trip().StationList.at(0).city->stationid};
        // The bound ends a trip that never runs out of stations. With 3 stops the loop gives up at
        // 4 calls, and the comparison in the test then fails instead of hanging.
        while (calls.size() <= trip().StationList.size()) {
            const Ref<CityClass> next = AllAssetManager::GetNextCity(calls.back());
            if (!next) break;
            // The drive asks again when it reloads its scene.
            EXPECT_EQ(AllAssetManager::GetNextCity(calls.back()), next);
            calls.push_back(next->stationid);
        }
        return calls;
    }
};

TEST_F(StationGraph, PathsRunBetweenAnyTwoArmsAndThroughInterchanges) {
    // Each path is both question and answer: its ends go into the search and the whole list must
    // come back. The flag is the direction of the first leg. A search from 2 to itself gives the
    // one station and counts as forward.
    const std::pair<Ids, bool> cases[] = {
        {{3, 4, 7, 8, 14}, true}, {{9, 6, 5, 4, 3}, false}, {{6, 5, 7, 8}, false}, {{2}, true}};
    for (const auto& [path, starts_forward] : cases) {
        EXPECT_EQ(idsOf(catalogue().GetInBetweenCityClass(path.front(), path.back())), path);
        // The direction is left behind in the catalogue by the search just made, so it is checked
        // before the next one.
        EXPECT_EQ(catalogue().forward, starts_forward);
    }
    // An unknown destination leaves just the station the search began at.
    EXPECT_THAT(idsOf(catalogue().GetInBetweenCityClass(2, 99)), ElementsAre(2));
}

TEST_F(StationGraph, OnlyTheChordSwapsTheDirection) {
    const Routeinfo& map = catalogue().routeMap();
    EXPECT_EQ(map.getMapDirection(1, 2), (MapDirection{forward, forward}));
    EXPECT_EQ(map.getMapDirection(4, 7), (MapDirection{forward, forward}));
    EXPECT_EQ(map.getMapDirection(5, 4), (MapDirection{backward, backward}));
    // The chord joins two arms on the same side of the junction. A train leaves 5 backward, yet
    // goes on forward from 7 to 8, so the two halves of the pair differ.
    EXPECT_EQ(map.getMapDirection(5, 7), (MapDirection{backward, forward}));
    EXPECT_EQ(map.getMapDirection(99, 1), (MapDirection{backward, backward}));
}

TEST_F(StationGraph, LinesAreCutWhereTheyLeaveTheTripsRoute) {
    trip().route_id = 0;
    // Looking backward from 5 there are two arms. The second is cut after 8, because 14 lies on
    // route 2 and the trip is on route 0.
    EXPECT_THAT(idsOf(Routeinfo::getAllPossibleRoutesTrimmed(at(5), false)),
                UnorderedElementsAre(Ids{4, 3, 2, 1}, Ids{7, 8}));
    // The next station forward of 6 is 9, which is off the trip's route, so nothing is left. From
    // 1 there is no line backward at all.
    EXPECT_TRUE(Routeinfo::getAllPossibleRoutesTrimmed(at(6), true).empty());
    EXPECT_TRUE(Routeinfo::getAllPossibleRoutesTrimmed(at(1), false).empty());

    // 6 counts as an end although the rails go on to 9, since route 0 stops there and route 1
    // begins.
    for (const int id : {1, 6, 13}) EXPECT_TRUE(catalogue().routeMap().checkIfEndStation(id)) << id;
    for (const int id : {2, 4, 5}) EXPECT_FALSE(catalogue().routeMap().checkIfEndStation(id)) << id;
}

TEST_F(StationGraph, StopsAreMarkedWhereTheTrainReversesOrChangesRoute) {
    // Running 6, 5, 7 turns from backward to forward over the chord without a reversal, so 5 stays
    // unmarked, while 5, 7, 5 does reverse at 7. An interchange is marked on each visit that
    // changes route: 6 is marked on both sides of the reversal at 9.
    const std::pair<Ids, std::vector<StopState>> cases[] = {
        {{1, 2, 3, 2, 1}, {none, none, rotate, none, none}},
        {{3, 2, 3}, {none, rotate, none}},
        {{6, 5, 7, 8}, {none, none, none, none}},
        {{5, 7, 5}, {none, rotate, none}},
        {{5, 6, 9, 6, 5}, {none, change, rotate, change, none}},
        {{9, 6, 5, 7, 8, 14}, {none, change, none, none, change, none}}};
    for (const auto& [ids, states] : cases) {
        setStops(ids);
        EXPECT_THAT(trip().StationList, testing::SizeIs(states.size()));
        for (std::size_t i = 0; i < states.size(); ++i) {
            EXPECT_EQ(trip().StationList[i].stopState, states[i])
                << testing::PrintToString(ids) << i;
        }
    }
}

TEST_F(StationGraph, BetweenTwoInterchangesTheRouteIsTheOneBothStopsLieOn) {
    // 5 becomes an interchange with a route 3 that 4 alone also lies on. The leg 5 - 6 runs on
    // route 0, so leaving 6 for 9 is a change, although 6 lists route 1 last.
    at(4)->route_id = {3};
    at(5)->route_id = {0, 3};
    at(6)->route_id = {0, 1};
    // Leg 4 - 5 shares only route 3, leg 5 - 6 only route 0 and leg 6 - 9 only route 1, which
    // makes both middle stops a change.
    setStops({4, 5, 6, 9});
    std::vector<StopState> states;
    for (const StationListClass& stop : trip().StationList) states.push_back(stop.stopState);
    EXPECT_THAT(states, ElementsAre(none, change, change, none));
}

TEST_F(StationGraph, BeyondAJunctionEveryArmIsAdjacentTheOneArrivedByToo) {
    const auto ids = [](int id, Direction side) {
        Ids found;
        for (const auto& [city, _] : Routeinfo::getAdjacentCities(*at(id), side)) {
            found.push_back(city->stationid);
        }
        return found;
    };
    // The lists are compared in order. A station can stand in its own list, as 4 does on the
    // forward side and 5 on the backward side.
    EXPECT_THAT(ids(4, forward), ElementsAre(4));
    EXPECT_THAT(ids(4, backward), ElementsAre(5, 7, 3));
    EXPECT_THAT(ids(5, forward), ElementsAre(6, 4));
    EXPECT_THAT(ids(5, backward), ElementsAre(5, 7));
}

TEST_F(StationGraph, ARunEndsAtTheNextReversalOrChange) {
    setStops({4, 5, 6, 9, 10, 9, 6});
    const auto& stops = trip().StationList;
    // The arguments after the list are a route and the index to start from. From index 1 the first
    // marked stop is the change at 6, from index 3 it is the reversal at 10, and from index 5 no
    // mark follows, so the last stop ends the run. Index 3 is station 9, which is not on route 0,
    // hence -1.
    EXPECT_EQ(AllAssetManager::getLastStationIDinRouteNew(stops, 0, 1), 6);
    EXPECT_EQ(AllAssetManager::getLastStationIDinRouteNew(stops, 1, 3), 10);
    EXPECT_EQ(AllAssetManager::getLastStationIDinRouteNew(stops, 1, 5), 6);
    EXPECT_EQ(AllAssetManager::getLastStationIDinRouteNew(stops, 0, 3), -1);
}

TEST_F(StationGraph, RoundTripsEndInBothDirections) {
    // drive() passes on only the station id, yet in 3, 4, 5, 4, 3 the id 4 must lead to 5 the
    // first time and to 3 the second.
    for (const Ids& ids : {Ids{3, 4, 5, 4, 3}, Ids{9, 6, 5, 7, 5, 6, 9}, Ids{1, 2, 1}}) {
        setStops(ids);
        EXPECT_EQ(drive(), ids);
    }
}

TEST_F(StationGraph, ASkipHoldsForThatVisitOnlyAndSurvivesPathSearches) {
    setStops({1, 2, 3, 2, 1});
    // Only the first visit to 2 is skipped. The search from 1 to 3 runs through 2 and must not
    // clear the mark, and the visit at index 3 is still called at.
    trip().StationList[1].stopState = skip;
    catalogue().GetInBetweenCityClass(1, 3);
    EXPECT_EQ(AllAssetManager::GetAvailableCity(), 4);
    EXPECT_THAT(drive(), ElementsAre(1, 3, 2, 1));
}

TEST_F(StationGraph, TimetableHasOneRowAStopWithThatLegsMinutes) {
    // The first row is 0 and each later row holds the leg that leads into its stop. Both 5 - 4 and
    // 5 - 7 are expected to take the time of the first backward connection of 5.
    setStops({6, 5, 4, 5, 7});
    EXPECT_THAT(timetable(),
                ElementsAre(0, minutesLeaving(6, backward), minutesLeaving(5, backward),
                            minutesLeaving(4, forward), minutesLeaving(5, backward)));

    setStops({1, 2, 3, 4});
    // Skipped stops keep their rows at 0, and their minutes are carried into the next stop that is
    // called at.
    trip().StationList[1].stopState = trip().StationList[2].stopState = skip;
    const float whole =
        minutesLeaving(1, forward) + minutesLeaving(2, forward) + minutesLeaving(3, forward);
    // Without this, a map whose times are all 0 would pass the next check with nothing carried
    // over.
    EXPECT_GT(whole, 0);
    EXPECT_THAT(timetable(), ElementsAre(0, 0, 0, whole));
}

TEST_F(StationGraph, TrafficStopsShortOfStationsWhoseSceneryIsNotOnTheDevice) {
    // Only the lowland route is built in; 9 and 10 lie on the coast route alone.
    EXPECT_THAT(RemoveNonLocalCities({5, 6, 9, 10}), ElementsAre(5, 6));
    EXPECT_THAT(RemoveNonLocalCities({9, 10}), ElementsAre(9, 10)) << "never none";
    // 6 is on the coast route too, but one route on the device is enough to keep a station.
    EXPECT_THAT(RemoveNonLocalCities({4, 5, 6}), ElementsAre(4, 5, 6));
}

TEST_F(StationGraph, ALoopInTheCatalogueDoesNotHangTheSearch) {
    // Station 3 now leads back to 1 instead of on to 4. The search has to stop on meeting a
    // station it already holds, and it lists 1 only once.
    at(3)->next_cities.at(0).Cities = at(1);
    EXPECT_THAT(idsOf(Routeinfo::getAllPossibleRoutes(at(1), true)), ElementsAre(Ids{1, 2, 3}));
}

}  // namespace
}  // namespace velmora
