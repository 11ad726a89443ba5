/*
 * Shapes a route's country as a function that is asked about one point at a time. The constructor
 * turns the track plan into regions, mounds, headlands and waters, and at() then only reads them.
 * A query blends the regions into a base height, adds hills, draws the ground towards the mounds,
 * carves the waters and last fits the result to the cuttings and embankments, so a later step
 * overrules an earlier one.
 */
#include "content/routes/land/landform.h"

#include "content/kit/noise.h"

namespace velmora {

namespace {

constexpr float kRegionStep = 120;
// Also where the search for the nearest water starts. It has to exceed the valley widths, so that
// a water which does not apply leaves the height alone.
constexpr float kFarFromWater = 1000;
constexpr float kSeaBelowLowestRail = 4.2f;
constexpr float kRiverBelowRail = 5;
constexpr float kLakeBelowRail = 3;
constexpr float kViaductDepthPerLength = 0.12f;
constexpr float kHarbourShore = 46;
constexpr float kHeadlandReach = 48;
constexpr float kDeepestWater = 3;
constexpr float kBankHeight = 0.9f;
constexpr float kBankWidth = 4;

// Rise over run.
constexpr float kCuttingSlope = 0.72f;
constexpr float kEmbankmentSlope = 0.62f;
constexpr float kBedSlope = 0.2f;

Pose raised(Pose pose, float height) {
    pose.position.y += height;
    return pose;
}

}  // namespace

float Landform::Mound::weightAt(Vec2 point) const {
    const Vec2 gap = point - fromAbove(pose.position);
    if (glm::length(gap) > glm::length(top + skirt)) return 0;
    const Vec2 local = glm::abs(fromAbove(pose.localOf(atHeight(point, 0))));
    // Within the top the maximum is 0 and the weight 1; a whole skirt further out the weight is 0.
    // With a top of 34 and a skirt of 150, a point 109 to the side gives (109 - 34) / 150 = 0.5
    // and so a weight of 0.5.
    return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(glm::max(local - top, 0.0f) / skirt));
}

Landform::Landform(const TrackPlan& plan, const Corridor& corridor)
    : plan(plan), corridor(corridor), seed(hashText(plan.route.key)) {
    // The order matters: addSea() takes its level from the lowest region, and the streams that the
    // features add take theirs from the sea if there is one.
    for (const LegPlan& leg : plan.legs) addRegions(leg);
    if (plan.route.landscape == Landscape::coast) addSea();
    for (const StationPlan& station : plan.stations) {
        const bool is_city = station.description.settlement == Settlement::city;
        mounds.push_back({raised(plan.poseOf(station), -kFormationDepth),
                          is_city ? Vec2(110, 220) : Vec2(34, 150),
                          {150, 130}});
    }
    for (const LegPlan& leg : plan.legs) {
        if (!leg.to) {
            const Pose apex = plan.lines[leg.line].alignment.poseAt(leg.extent.to);
            mounds.push_back(
                {{apex.at({0, -kFormationDepth - 0.3f, 90}), apex.heading}, {50, 90}, {110, 90}});
        }
        for (const FeatureDescription& feature : leg.description.features) addFeature(leg, feature);
    }
}

void Landform::addRegions(const LegPlan& leg) {
    const LegDescription& about = leg.description;
    // Goes on past the end and clamps, so that the end itself gets a region: a leg from 0 to 300
    // has them at 0, 120, 240 and 300.
    for (float chainage = leg.extent.from; chainage < leg.extent.to + kRegionStep;
         chainage += kRegionStep) {
        const float at = std::min(chainage, leg.extent.to);
        const Vec3 position = plan.lines[leg.line].alignment.poseAt(at).position;
        const float shore =
            leg.open.contains(at) ? about.shore : std::max(about.shore, kHarbourShore);
        regions.push_back({fromAbove(position), position.y, about.relief, about.woods, shore});
    }
}

void Landform::addFeature(const LegPlan& leg, const FeatureDescription& feature) {
    const Pose line = plan.lines[leg.line].alignment.poseAt(leg.stretchOf(feature).middle());
    const Pose site = plan.poseOf(leg, feature);
    const float half = feature.length / 2;
    switch (feature.kind) {
        case FeatureKind::river: addStream(line, kRiverBelowRail, half * 1.3f, 70); break;
        case FeatureKind::viaduct:
            // The depth counts only inland, as addStream() prefers the sea level. There a viaduct
            // 100 long stands 12 above a stream that is 9 wide.
            addStream(line, feature.length * kViaductDepthPerLength, sea_level ? half : 9,
                      half + 14);
            break;
        case FeatureKind::lake: addLake(leg, feature); break;
        case FeatureKind::tunnel:
            // Along the line, top and skirt add up to half the length plus 75, so the hill runs
            // out 75 beyond each portal. It only raises, which leaves higher country as it is.
            mounds.push_back(
                {raised(line, 12 + half / 5), {14, half * 0.35f}, {150, half * 0.65f + 75}, true});
            headlands.push_back({line, {100, half}, {100, 70}});
            break;
        case FeatureKind::underpass:
            mounds.push_back({raised(line, kOverbridgeHeight - 0.1f), {22, 10}, {70, 60}});
            break;
        case FeatureKind::castle:
            mounds.push_back({raised(site, 10 + leg.description.relief / 5), {18, 18}, {48, 70}});
            break;
        case FeatureKind::lighthouse:
            mounds.push_back({raised(site, 1), {10, 10}, {40, 40}});
            headlands.push_back({line, {100, 8}, {100, 60}});
            break;
        case FeatureKind::village:
        case FeatureKind::farm:
        case FeatureKind::factory:
            mounds.push_back({raised(site, -0.6f), {18, half}, {60, 60}});
            break;
        case FeatureKind::wind_farm: break;
    }
}

void Landform::addStream(const Pose& crossing, float depth, float width, float valley) {
    constexpr float kLength = 520;
    // The count of waters grows with each stream, so that no two of them wind alike.
    const std::uint64_t own_seed = seed + waters.size();
    waters.push_back({sea_level.value_or(crossing.position.y - depth), valley,
                      [=](Vec2 point, const Bearing&, const Region&) {
                          const Vec3 local = crossing.localOf(atHeight(point, 0));
                          if (std::abs(local.x) > kLength) return kFarFromWater;
                          // In the crossing's own frame the stream runs along x, across the line.
                          // Its bends fade in between 8 and 130 from the line, so that it passes
                          // straight beneath.
                          const float meander = 55 *
                                                glm::smoothstep(8.0f, 130.0f, std::abs(local.x)) *
                                                smoothNoise({local.x / 110, 0.5f}, own_seed);
                          return std::abs(local.z - meander) - width / 2;
                      }});
}

void Landform::addLake(const LegPlan& leg, const FeatureDescription& feature) {
    constexpr float kGapToLine = 15;
    const Stretch stretch = leg.stretchOf(feature);
    const Alignment& alignment = plan.lines[leg.line].alignment;
    const float lowest_rail = std::min(alignment.poseAt(stretch.from).position.y,
                                       alignment.poseAt(stretch.to).position.y);
    // Keeps the near shore about 15 from the line: a lake centred 60 to the side gets a radius of
    // 45. The radius is never less than 15.
    const Vec2 radii(std::max(std::abs(feature.beside) - kGapToLine, kGapToLine),
                     feature.length / 2);
    waters.push_back(
        {lowest_rail - kLakeBelowRail, 50,
         [=, this, line = leg.line](Vec2 point, const Bearing& bearing, const Region&) {
             // Offset and chainage are measured from the nearest strip, so they place the lake
             // only where that strip is its own line.
             if (bearing.strip != line) return kFarFromWater;
             const Vec2 local(bearing.offset - feature.beside, bearing.chainage - stretch.middle());
             return (glm::length(local / radii) - 1) * radii.x +
                    6 * smoothNoise(point / 36.0f, seed);
         }});
}

void Landform::addSea() {
    sea_level = std::ranges::min(regions, {}, &Region::height).height - kSeaBelowLowestRail;
    waters.push_back(
        {*sea_level, 24, [this](Vec2 point, const Bearing& bearing, const Region& region) {
             const float bays = 0.45f * fractalNoise(point / 130.0f, 3, seed + 7);
             float shore = region.shore * (1 + bays);
             // Read when a point is asked for, not when the sea is added, so the headlands that
             // features add afterwards count too.
             for (const Mound& headland : headlands)
                 shore += kHeadlandReach * headland.weightAt(point);
             // The sea lies on the side of negative offsets. With a shore of 46, an offset of -60
             // gives -14, which is in the water.
             return bearing.offset + shore;
         }});
}

Landform::Region Landform::regionAt(Vec2 point) const {
    Vec4 sum(0);
    float total = 0;
    for (const Region& region : regions) {
        const Vec2 gap = (point - region.center) / kRegionStep;
        // The weight falls from 1 at a region's centre to 1/8 one step away and 1/125 two steps
        // away, but never to 0. So the land blends without seams, and one region is enough to make
        // the total divisible.
        const float nearness = 1 / (1 + glm::dot(gap, gap));
        const float weight = nearness * nearness * nearness;
        sum += weight * Vec4(region.height, region.relief, region.woods, region.shore);
        total += weight;
    }
    sum /= total;
    return {point, sum.x, sum.y, sum.z, sum.w};
}

float Landform::hillsAt(Vec2 point, const Bearing& bearing, const Region& region) const {
    // Mostly below the line: an embankment has a view, and a cutting has none.
    const float rolling =
        (3 + region.relief / 8) * (fractalNoise(point / 120.0f, 2, seed + 1) - 0.3f);
    const bool is_alpine = plan.route.landscape == Landscape::mountain;
    const float valley_side =
        glm::smoothstep(is_alpine ? -12.0f : 0.0f, is_alpine ? 175.0f : 200.0f, bearing.outside);
    float shape = 0.6f + 1.1f * fractalNoise(point / 210.0f, 3, seed + 2);
    if (is_alpine) {
        const float ridges = 1 - 2 * std::abs(fractalNoise(point / 170.0f, 3, seed + 3));
        shape = std::max(0.8f * shape + 0.45f * ridges, 0.0f);
    }
    return rolling + region.relief * valley_side * shape;
}

void Landform::carveWaters(Vec2 point, const Region& region, LandSample& sample) const {
    sample.shore = kFarFromWater;
    if (sea_level) sample.height = std::max(sample.height, *sea_level + 2 * kBankHeight);
    float bed = 0;
    for (const Water& water : waters) {
        const float shore = water.shore_distance(point, sample.bearing, region);
        // The higher the land, the wider the valley that it takes to come down to the water.
        const float valley = water.valley + 0.8f * std::max(sample.altitude, 0.0f);
        const float bank = water.level + kBankHeight * clamp01(shore / kBankWidth);
        sample.height = lerp(bank, sample.height, glm::smoothstep(kBankWidth, valley, shore));
        // Farther waters have still shaped the height above, but only the nearest sets the shore,
        // the level and the bed.
        if (shore >= sample.shore) continue;
        sample.shore = shore;
        sample.water_level = water.level;
        bed = water.level + std::max(shore * kBedSlope, -kDeepestWater);
    }
    // Done after the loop, so that the valley of a later water cannot fill the bed in.
    if (sample.shore < 0) sample.height = bed;
}

float Landform::withEarthworks(float height, const Bearing& bearing) const {
    const float formation = bearing.rail_height - kFormationDepth;
    const float beside = std::max(bearing.outside, 0.0f);
    // Slopes steepen with distance, so that the line does not plane off a far hillside.
    const float run = beside * (1 + beside / 90);
    // Outside the lowlands a cutting is blasted through rock, steep and uneven.
    const float crags =
        plan.route.landscape == Landscape::lowland
            ? 0
            : 0.25f + 0.3f * smoothNoise(Vec2(bearing.chainage, bearing.offset) / 7.0f, seed);
    const float cutting = kCuttingSlope + crags;
    // Between these bounds the ground stays as it is. At 30 beside the line the run is 40, so in
    // the lowlands it may lie from 24.8 below the formation to 28.8 above it.
    float lowest = formation - kEmbankmentSlope * run;
    float highest = formation + cutting * run;
    if (const Span* span = corridor.strips()[bearing.strip].spanAt(bearing.chainage)) {
        const float into =
            std::min(bearing.chainage - span->stretch.from, span->stretch.to - bearing.chainage);
        if (span->isTunnel()) {
            // Over a tunnel the ground has to cover the portal, and its upper bound climbs with
            // the distance from the nearer end.
            const float cover = bearing.rail_height + kPortalHeight;
            lowest = cover - kEmbankmentSlope * std::max(run - 4, 0.0f);
            highest =
                std::max(cover + kCuttingSlope * into, formation + cutting * std::hypot(run, into));
        } else {
            lowest = formation - kEmbankmentSlope * std::hypot(run, 1.6f * into);
            highest -= std::min(into, 1.0f);
        }
    }
    // Just past the end of a bridge the bounds can cross: on the line, 0.5 in, lowest is 0.496
    // below the formation and highest 0.5 below. std::clamp is undefined for crossed bounds, so
    // the upper one wins.
    return std::clamp(height, std::min(lowest, highest), highest);
}

LandSample Landform::at(Vec2 point) const {
    const Region region = regionAt(point);
    LandSample sample{.bearing = corridor.nearest(point), .woods = region.woods};
    sample.height = region.height + hillsAt(point, sample.bearing, region);
    for (const Mound& mound : mounds) {
        const float drawn = lerp(sample.height, mound.pose.position.y, mound.weightAt(point));
        sample.height = mound.raises ? std::max(sample.height, drawn) : drawn;
    }
    // carveWaters() widens its valleys by this altitude, so it must be known first. It is measured
    // again once the earthworks have moved the ground.
    sample.altitude = sample.height - region.height;
    carveWaters(point, region, sample);
    // The nearest strip comes last, so that its bounds hold where those of two lines disagree.
    for (int strip = 0; strip < std::ssize(corridor.strips()); ++strip) {
        if (strip == sample.bearing.strip) continue;
        sample.height = withEarthworks(sample.height, corridor.bearingOf(point, strip));
    }
    sample.height = withEarthworks(sample.height, sample.bearing);
    sample.altitude = sample.height - region.height;
    return sample;
}

}  // namespace velmora
