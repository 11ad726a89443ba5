/*
 * Builds the country roads, and gives the towns bearsRoad, layRoad and parkCar. A road starts as a
 * list of points, beside the line from a station or on either side of an underpass. wanderOff
 * carries it towards the horizon, layCountryRoad cuts it where the ground fails, and layRoad
 * drapes the rest over the terrain and claims it. wanderOff and layCountryRoad need at least two
 * points, the last two of them apart, to know which way the road heads.
 */
#include "content/routes/scenery/country/roads.h"

#include "content/routes/plan/track_measures.h"
#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

constexpr float kRoadStep = 8;
constexpr float kLift = 0.07f;
constexpr float kSteepestRoad = 0.92f;
constexpr int kStepsToHorizon = 46;

constexpr Color kAsphalt = Color::hex(0x66686C);
constexpr Color kMarking = Color::hex(0xE8E6DC);

void addMarkings(Site& site, Vec2 from, Vec2 to) {
    constexpr float kDashPitch = 4;
    const Vec2 half = rightOf(to - from) * 0.06f;
    // At least one dash, even on a very short piece. A dash fills 0.3 to 0.7 of its share: 8 units
    // give two, from 1.2 to 2.8 and from 5.2 to 6.8.
    const int dashes = std::max(roundToInt(glm::distance(from, to) / kDashPitch), 1);
    for (int dash = 0; dash < dashes; ++dash) {
        const Vec2 start = lerp(from, to, (dash + 0.3f) / dashes);
        const Vec2 end = lerp(from, to, (dash + 0.7f) / dashes);
        site.scenery.add(Layer::markings,
                         site.terrain.draped({start - half, start + half, end + half, end - half},
                                             kLift + 0.02f, kMarking));
    }
}

/// Carries a road on, turning it by degrees until it heads `away`, and on to the horizon.
void wanderOff(std::vector<Vec2>& points, Vec2 away, Dice& dice) {
    Vec2 direction = glm::normalize(points.back() - points[points.size() - 2]);
    const auto seed = static_cast<std::uint64_t>(dice.below(1000));
    for (int step = 0; step < kStepsToHorizon; ++step) {
        // The noise bends the aim sideways, and the small factor of 0.16 lets the road turn a
        // little at each step. The 46 steps of 8 carry it 368 on.
        const Vec2 aim = away + rightOf(away) * 0.8f * smoothNoise({step / 9.0f, 0}, seed);
        direction = glm::normalize(direction + aim * 0.16f);
        points.push_back(points.back() + direction * kRoadStep);
    }
}

/// Lays the road as far as the ground bears it. Where it must stop short, it ends at a house.
void layCountryRoad(Site& site, std::vector<Vec2> points, Dice& dice) {
    // The first two points are kept untested, because the direction below needs them.
    const auto blocked = std::find_if(points.begin() + 2, points.end(),
                                      [&](Vec2 point) { return !bearsRoad(site, point); });
    const bool stops_short = blocked != points.end() && site.terrain.at(*blocked);
    // One more point is dropped to make room for the house, if enough remain: blocked at index 5
    // leaves 4 points, at index 3 it leaves 3.
    points.erase(stops_short && blocked - points.begin() > 3 ? blocked - 1 : blocked, points.end());
    const Vec2 direction = glm::normalize(points.back() - points[points.size() - 2]);
    // Asks for free ground before layRoad claims the road's end, which is just 2 away and would
    // stand in the way.
    if (const auto ground = site.freeGround(points.back() + direction * 2.0f, 3);
        ground && stops_short) {
        site.scenery.add(house(localStyle(site.plan.route.landscape, 1, dice), dice),
                         placed(ground->position, headingOf(direction)));
        site.claim(fromAbove(ground->position), 4);
    }
    layRoad(site, points);
}

/// The chainage at which a road that follows the line from a station has to leave it.
float partingOf(const LegPlan& leg, float way) {
    constexpr float kRoomToTurn = 110;
    float reach = leg.extent.length() * 0.42f;
    for (const FeatureDescription& feature : leg.description.features) {
        const float distance = way > 0 ? feature.at : leg.extent.length() - feature.at;
        // Turns off 110 short of a feature. On a leg of 2000 with a feature 100 long at 600, going
        // up gives 600 - 50 - 110 = 440, less than the 840 that 0.42 allows. A feature close to
        // the station can make this negative; addRoadAlong then raises it to kLoopTurnout.
        reach = std::min(reach, distance - feature.length / 2 - kRoomToTurn);
    }
    return way > 0 ? leg.extent.from + reach : leg.extent.to - reach;
}

void addRoadAlong(Site& site, const LegPlan& leg, float way, Dice& dice) {
    const Alignment& line = site.plan.lines[leg.line].alignment;
    const float station = way > 0 ? leg.extent.from : leg.extent.to;
    const float reach = std::max((partingOf(leg, way) - station) * way, measures::kLoopTurnout);
    std::vector<Vec2> points;
    for (float run = 0; run <= reach; run += kRoadStep)
        points.push_back(fromAbove(line.pointAt(station + way * run, kStationStreet)));
    wanderOff(points, fromAbove(line.poseAt(station + way * reach).right()), dice);
    layCountryRoad(site, points, dice);
}

void addRoadAcross(Site& site, const Pose& bridge, Dice& dice) {
    for (const float side : {-1.0f, 1.0f}) {
        // Starting 13.5 out leaves the middle without road. The claims at 6 and 11, of radius 4,
        // keep the ground from 2 to 15 clear.
        std::vector<Vec2> points{fromAbove(bridge.at({side * 13.5f, 0, 0})),
                                 fromAbove(bridge.at({side * 24, 0, 0}))};
        wanderOff(points, fromAbove(bridge.right()) * side, dice);
        layCountryRoad(site, points, dice);
        for (const float x : {6.0f, 11.0f}) site.claim(fromAbove(bridge.at({side * x, 0, 0})), 4);
    }
}

}  // namespace

bool bearsRoad(const Site& site, Vec2 place) {
    const auto ground = site.terrain.at(place);
    // A place off the terrain fails. Water and railway must be more than 6.8 away, and 0.92 stands
    // for a slope of about 23 degrees.
    return ground && ground->land.shore > 2 * kRoadWidth &&
           ground->land.bearing.outside > 2 * kRoadWidth && ground->normal.y > kSteepestRoad;
}

void layRoad(Site& site, const std::vector<Vec2>& points) {
    // Half the road's width at a point, square to the line between its neighbours, so that two
    // pieces share the edge where they meet.
    const auto half = [&](std::size_t at) {
        return rightOf(points[std::min(at + 1, points.size() - 1)] - points[at == 0 ? 0 : at - 1]) *
               kRoadWidth / 2.0f;
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        site.scenery.add(Layer::ground, site.terrain.draped({from - half(i - 1), from + half(i - 1),
                                                             to + half(i), to - half(i)},
                                                            kLift, kAsphalt));
        addMarkings(site, from, to);
        // Circles at most 2 apart leave no gap: 8 units take five. Successive points must differ,
        // because `claims` is a divisor.
        const int claims = static_cast<int>(std::ceil(glm::distance(from, to) / 2));
        for (int claim = 0; claim <= claims; ++claim)
            site.claim(lerp(from, to, static_cast<float>(claim) / claims), kRoadWidth / 2 + 0.2f);
    }
}

void parkCar(Site& site, Vec2 place, float heading, Dice& dice) {
    constexpr std::array kPaints{0xD8402Fu, 0xF2F2F2u, 0x3468A8u, 0x9AA2AAu,
                                 0xE8B830u, 0x3C4248u, 0x3F8A5Cu};
    const auto ground = site.terrain.at(place);
    // Ground steeper than about 6 degrees gets no car, and no paint is drawn for it.
    if (!ground || ground->normal.y < 0.995f) return;
    site.scenery.plant(Prop::car, {.position = ground->position + kUp * kLift,
                                   .heading = heading,
                                   .tint = Color::hex(dice.pick(kPaints))});
}

void addCountryRoads(Site& site) {
    Dice dice = site.diceFor("roads");
    for (const LegPlan& leg : site.plan.legs) {
        if (leg.from) addRoadAlong(site, leg, 1, dice);
        if (leg.to) addRoadAlong(site, leg, -1, dice);
        for (const FeatureDescription& feature : leg.description.features) {
            if (feature.kind == FeatureKind::underpass)
                addRoadAcross(site, site.plan.poseOf(leg, feature), dice);
        }
    }
}

}  // namespace velmora
