/*
 * Plans routes from short descriptions and from the shipped ones, and checks the tracks and the
 * map that result. routeTo() supplies a route that is complete but for the entries of its second
 * station, so each case shows only what matters to it. The plan tests look at error messages,
 * platform order and the joints between tracks; the map tests look at how routes are linked where
 * they share a station or a junction.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "content/routes/plan/route_map.h"
#include "platform/spline/spline_curve.h"
#include "support/paths.h"
#include "support/route_plans.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A route from Ash to a second station with these entries.
std::string routeTo(std::string_view second_station) {
    // Doubled braces come out as single ones; only the lone {} near the end is filled, with
    // entries that follow Elm's name and settlement. Ash has no leg, being the first station.
    return fmt::format(R"({{"key": "t", "id": 0, "name": "T", "landscape": "lowland", "stations": [
        {{"name": "Ash", "id": 1, "settlement": "town"}},
        {{"name": "Elm", "settlement": "town", {}}}]}})",
                       second_station);
}

TEST(TrackPlan, AMistakeIsNamedWithItsFileAndStation) {
    // Each message is joined straight on to "stations[Elm]", so it starts with the colon or the
    // dot that follows there. In the last case both limits keep 272 clear of an end of the leg:
    // 1000 - 272 = 728.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("id": 2)", R"(: "leg" is missing)"},
        {R"("id": 1, "leg": {"length": 1200})", ": another station"},
        {R"("id": 2, "platforms": 2, "leg": {"length": 1200})", ".platforms: expected a number"},
        {R"("id": 2, "leg": {"length": 1200, "bend": [9]})", ".leg.bend: unknown key"},
        {R"("id": 2, "leg": {"length": 600})", ".leg.length: needs at least 774"},
        {R"("id": 2, "leg": {"length": 1000, "bends": [9, 80]})", ".leg.bends: 80 degrees"},
        {R"("id": 2, "leg": {"length": 1000, "climb": 40})", ".leg.climb: too steep"},
        {R"("id": 2, "leg": {"length": 1000, "features": [{"kind": "moat", "at": 500}]})",
         R"(.leg.features[0].kind: "moat" is none of river)"},
        {R"("id": 2, "leg": {"length": 1000, "features": [{"kind": "tunnel", "at": 250}]})",
         ".leg.features[0]: must lie between 272 and 728"},
    };
    for (const auto& [entries, message] : cases) {
        const std::string text = routeTo(entries);
        EXPECT_THAT([&] { test::planOf(text); },
                    ThrowsMessage<ContentError>(HasSubstr("route.json: stations[Elm]" + message)));
    }
}

TEST(TrackPlan, AStationOfThreeTracksHasItsLoopOnTheSideOfItsBuilding) {
    for (const int id : {2, 3}) {
        const TrackPlan plan = test::planOf(
            routeTo(fmt::format(R"("id": {}, "platforms": 3, "leg": {{"length": 1200}})", id)));
        const StationPlan& station = plan.stations.at(1);
        ASSERT_EQ(station.platforms.size(), 3u);
        std::vector<float> offsets;
        for (const PlatformTrackPlan& platform : station.platforms)
            offsets.push_back(plan.tracks.at(platform.track).offset);
        EXPECT_TRUE(std::ranges::is_sorted(offsets)) << "numbered from left to right";
        // The loop is the track that lies furthest out. Offsets of -2, 2 and 6 put it on the
        // right, giving 1, and -6, -2 and 2 on the left, giving -1.
        const float loop = std::abs(offsets.front()) > std::abs(offsets.back()) ? -1 : 1;
        EXPECT_EQ(loop, station.buildingSide()) << id;
    }
}

TEST(TrackPlan, EveryConnectingTrackLeavesItsMainTrackWithoutAStepOrAKink) {
    for (const auto* key : {"lowland", "coast", "mountain"}) {
        const TrackPlan plan = test::shippedPlan(key);
        for (const auto& [name, ends, path] : plan.connections) {
            const SplineCurve curve(path);
            const std::array tips{curve.at(0), curve.at(curve.length())};
            for (const int end : {0, 1}) {
                const SplineCurve main(plan.pathOf(ends[end].spot.track));
                // The point of the main track closest to the tip, where the two should meet.
                const auto points = main.at(main.nearestDistance(tips[end].position));
                // The tangent at the far tip points out of the connection, so it is turned round
                // to make both ends face inwards.
                const Vec3 inwards = end == 0 ? tips[end].tangent : -tips[end].tangent;
                const float way = ends[end].entry == Direction::forward ? 1 : -1;
                EXPECT_LT(glm::distance(points.position, tips[end].position), 0.01f) << name;
                // Between unit tangents, a distance of 0.02 is an angle of about 1.1 degrees. The
                // main track's tangent is turned first when the connection is entered against its
                // direction.
                EXPECT_LT(glm::distance(points.tangent * way, inwards), 0.02f) << name;
            }
        }
    }
}

TEST(RouteMap, JoinsTheShippedRoutesAtTheirInterchangesAndTheJunction) {
    const RouteMap map = mapRoutes(readRoutes(test::sourceFolder() / "content"));
    const auto node = [&](std::string_view name) {
        // Gives a copy of the node. The name has to be on the map, because the result of the
        // search is used without a check.
        return *std::ranges::find(map.nodes, name, &MapNode::name);
    };
    const auto names = [&](const std::vector<MapLink>& links) {
        std::vector<std::string> found;
        for (const MapLink& link : links) found.push_back(map.nodes.at(link.node).name);
        return found;
    };

    // The station is in both routes but is one node, with a neighbour from each side.
    EXPECT_THAT(node("Selby Quay").route_ids, ElementsAre(0, 1));
    EXPECT_THAT(names(node("Selby Quay").previous), ElementsAre("Marlow Fen"));
    EXPECT_THAT(names(node("Selby Quay").next), ElementsAre("Saltmarsh"));

    const MapNode junction = node("Oakhurst Junction");
    EXPECT_THAT(names(junction.previous), ElementsAre("Oakhurst", "Marlow Fen", "Thornby"));
    EXPECT_THAT(junction.route_ids, ElementsAre(1, 0, 0));
    // The junction and Thornby each have the other under previous, so previous and next are seen
    // from the node itself and not along one direction of the whole map.
    EXPECT_THAT(names(node("Thornby").previous), ElementsAre(junction.name));
    EXPECT_EQ(node("Oakhurst").next.at(0).distance, 590 + 800);
}

TEST(RouteMap, RefusesAnInterchangeWhosePlatformsDiffer) {
    RouteDescription first = test::planOf(routeTo(R"("id": 2, "leg": {"length": 900})")).route;
    RouteDescription second = test::shippedPlan("coast").route;
    // The first coast station takes Elm's id and name, which makes it the same place in both
    // routes, so that the number of platforms is what they disagree on.
    second.trunk[0].id = 2;
    second.trunk[0].name = "Elm";
    second.trunk[0].platforms = 3;
    EXPECT_THAT(
        [&] {
            mapRoutes({first, second});
        },
        ThrowsMessage<ContentError>(HasSubstr("same number of platforms")));
}

}  // namespace
}  // namespace velmora
