/*
 * Dresses each shipped route and tests it from the point of view of a train. All triangles near
 * the tracks go into a grid by their place on the ground; at steps along every spline, boxes the
 * size of a train and of a wheel's contact are cut out of them to find obstacles and missing
 * rails. Then, along each leg, points at the far clip distance are checked for ground and for
 * scenery that is streamed there.
 */
#include <fmt/format.h>

#include <set>

#include "content/routes/plan/track_measures.h"
#include "content/routes/route_bundle.h"
#include "content/routes/scenery/layer_styles.h"
#include "content/routes/scenery/site.h"
#include "platform/scene/object.h"
#include "platform/spline/spline.h"
#include "support/engine_test.h"
#include "support/route_plans.h"

namespace velmora {
namespace {

using Figure = std::vector<Vec3>;

/// The room that a train takes up around the middle of its track, pantograph included.
constexpr Vec2 kGaugeLeast{-0.8f, 0.06f};
constexpr Vec2 kGaugeMost{0.8f, 2.68f};
// How far each rail lies to the side of the middle of the track; used with both signs.
constexpr float kRailMiddle = 0.385f;
constexpr float kFarClip = 300;

/// The part of a convex figure on one side of a plane across an axis.
Figure cut(const Figure& figure, int axis, float bound, float side) {
    // Walks round the edges, keeps the corners on the wanted side and adds a point where an edge
    // crosses the plane. From 0 to 4 with the bound at 1 and side 1, the distances are -1 and 3,
    // so the new point is at -1 / (-1 - 3) = 0.25 of the way, which is 1. A corner on the plane is
    // kept once, because the product is then 0.
    Figure kept;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const Vec3 from = figure[i];
        const Vec3 to = figure[(i + 1) % figure.size()];
        const float from_in = (from[axis] - bound) * side;
        const float to_in = (to[axis] - bound) * side;
        if (from_in >= 0) kept.push_back(from);
        if (from_in * to_in < 0) kept.push_back(lerp(from, to, from_in / (from_in - to_in)));
    }
    return kept;
}

/// Every triangle near a route's tracks, props included.
class Surroundings {
public:
    explicit Surroundings(const Site& site) {
        for (const auto& [tile, mesh] : site.scenery.meshes()) add(mesh);
        for (const auto& [tile, plantings] : site.scenery.props()) {
            for (const Planting& at : plantings) {
                // Props further off cannot reach the boxes that are tested, so copying their
                // meshes would only cost time.
                if (site.clearOfTracks(fromAbove(at.position), 12)) continue;
                MeshBuilder copy;
                copy.append(site.scenery.model(static_cast<Prop>(tile.kind)).levels[0].mesh,
                            placed(at.position, angleAxis(at.heading, kUp), Vec3(at.scale)));
                add(copy);
            }
        }
    }

    /// The highest point of anything inside a box around a place on a track; none if it is empty.
    std::optional<float> topIn(const SplineCurve::Sample& place, Vec3 least, Vec3 most) const {
        // Turns the world so that x runs across the track, y up and z along it, which is how the
        // boxes are given.
        const glm::mat3 to_local = glm::mat3_cast(glm::inverse(lookRotation(place.tangent)));
        const Vec2 center = fromAbove(place.position);
        std::optional<float> top;
        // The largest box reaches 0.8 across and 1 along, so its corners are about 1.28 from the
        // centre and stay inside this square in any heading on level track.
        grid.visit(center - 1.5f, center + 1.5f, [&](const std::array<Vec3, 3>& triangle) {
            const auto [a, b, c] = std::array{to_local * (triangle[0] - place.position),
                                              to_local * (triangle[1] - place.position),
                                              to_local * (triangle[2] - place.position)};
            // A quick refusal by bounds. A triangle that passes may still miss the box, and the
            // cuts below then leave nothing of it.
            if (glm::any(glm::greaterThan(glm::min(a, glm::min(b, c)), most)) ||
                glm::any(glm::lessThan(glm::max(a, glm::max(b, c)), least)))
                return;
            Figure inside{a, b, c};
            for (int axis = 0; axis < 3; ++axis)
                inside = cut(cut(inside, axis, least[axis], 1), axis, most[axis], -1);
            // The highest point of a flat convex figure is one of its corners, so no other points
            // need a look.
            for (const Vec3& corner : inside) top = std::max(top.value_or(corner.y), corner.y);
        });
        return top;
    }

private:
    void add(const MeshBuilder& mesh) {
        const auto& corners = mesh.vertices();
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const std::array triangle{corners[i].position, corners[i + 1].position,
                                      corners[i + 2].position};
            grid.add(triangle, fromAbove(glm::min(triangle[0], glm::min(triangle[1], triangle[2]))),
                     fromAbove(glm::max(triangle[0], glm::max(triangle[1], triangle[2]))));
        }
    }

    GroundGrid<std::array<Vec3, 3>> grid{8};
};

/// What is wrong at one place where trains run, if anything.
std::string faultAt(const Surroundings& around, const SplineCurve::Sample& place) {
    // The box is 2 long, from 1 behind the place to 1 ahead, and starts 0.06 up so that the rails
    // themselves are not in the way.
    if (const auto top = around.topIn(place, {kGaugeLeast, -1}, {kGaugeMost, 1})) {
        return fmt::format("something up to {:.2f} high is in the way", *top);
    }
    // A thin column, 0.02 wide, is looked at under each wheel, up to where the train's box starts.
    // The rail's top has to be within 0.015 of the height of the track; bare ground lower down is
    // not enough.
    for (const float x : {-kRailMiddle, kRailMiddle}) {
        const auto top =
            around.topIn(place, {x - 0.01f, -1, -0.01f}, {x + 0.01f, kGaugeLeast.y, 0.01f});
        if (!top || std::abs(*top) > 0.015f) return "no rail is under the wheel";
    }
    return "";
}

class RouteScenery : public test::EngineTest, public testing::WithParamInterface<const char*> {
protected:
    RouteScenery() { dressRoute(site); }

    /// The stations whose scenery is there while a train runs over a leg.
    std::set<int> streamedOn(const LegPlan& leg) const {
        std::set<int> stations;
        for (const LegPlan& other : plan.legs) {
            // A leg without a station at one end runs to the junction, and all such legs count as
            // streamed together. If three of them lead to stations 1, 2 and 3, each gives {1, 2,
            // 3}; a leg with both stations gives just those two.
            const bool same_junction = !(leg.from && leg.to) && !(other.from && other.to);
            if (&other != &leg && !same_junction) continue;
            for (const auto& end : {other.from, other.to}) {
                if (end) stations.insert(*end);
            }
        }
        return stations;
    }

    void expectNoVoidAround(const Pose& eye, const std::set<int>& streamed) const {
        for (float heading = 0; heading < 360; heading += 20) {
            const Vec2 far = fromAbove(Pose{eye.position, heading}.at({0, 0, kFarClip}));
            const float tile = styleOf(Layer::ground).tile;
            EXPECT_TRUE(site.terrain.at(far)) << "no ground at " << far.x << ", " << far.y;
            // Asks for the station nearest to the middle of the tile, not to the point itself.
            // With tiles of 50, a coordinate of 130 gives 125, and -10 gives -25.
            EXPECT_THAT(streamed, testing::Contains(site.scenery.stationNearest(
                                      (glm::floor(far / tile) + 0.5f) * tile)));
        }
    }

    // Must stay above site, which is built from it.
    const TrackPlan plan = test::shippedPlan(GetParam());
    Site site{plan};
};

// One test for all three checks, because dressing the route takes most of its time.
TEST_P(RouteScenery, RailsLieWhereTrainsRunWithNothingInTheWayAndLandAllAround) {
    const Surroundings around(site);
    std::vector<std::string> faults;
    for (const Ref<Spline>& spline : test::instantiateNetwork(plan).componentsInTree<Spline>()) {
        const bool is_main = spline->object().parent()->name == "main Splines";
        const float overrun = is_main ? measures::kTrackOverrun + 1 : 0.1f;
        // Steps of 1.9 are shorter than the box of 2, so neighbouring boxes overlap by 0.1 and
        // leave no gap.
        for (float distance = overrun; distance < spline->length() - overrun; distance += 1.9f) {
            const std::string fault = faultAt(around, spline->curve().at(distance));
            if (!fault.empty())
                faults.push_back(fmt::format("{} at {:.0f}: {}", spline->name(), distance, fault));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());

    for (const LegPlan& leg : plan.legs) {
        const Stretch run = leg.extent.widened(measures::kPlatformEnd);
        for (float chainage = run.from; chainage < run.to; chainage += 50) {
            expectNoVoidAround(plan.lines[leg.line].alignment.poseAt(chainage), streamedOn(leg));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RouteScenery, testing::Values("lowland", "coast", "mountain"),
                         [](const auto& route) { return std::string(route.param); });

}  // namespace
}  // namespace velmora
