/*
 * Decides what covers the land. The constructor gathers the towns, from stations and village
 * features, and then fixes one cover for each terrain parcel. coverAt answers for a single point
 * by trying the strongest claims first: bare rock, railway verge, town, mountain wood, and last
 * the parcel's stored cover. Noise seeded from the site drives the choices, in place of dice.
 */
#include "content/routes/scenery/country/land_use.h"

namespace velmora {

namespace {

constexpr float kVergeWidth = 4.5f;
constexpr float kBankWidth = 7;
constexpr float kSteepestField = 0.93f;
constexpr float kTreeLine = 62;
constexpr float kCityDensity = 0.38f;

/// In the order of `Settlement`.
constexpr std::array<Vec2, 3> kTownRadii{{{78, 135}, {118, 225}, {215, 400}}};

using enum Cover;
/// What a parcel is drawn from, in the order of `Landscape`.
const std::array<std::vector<Cover>, 3> kCrops{{
    {meadow, meadow, pasture, pasture, pasture, wheat, wheat, wheat, rapeseed, ploughed, greens,
     greens},
    {meadow, meadow, meadow, pasture, pasture, pasture, pasture, wheat, greens},
    {meadow, meadow, pasture},
}};

}  // namespace

// Dividing by the radii turns the oval into a circle of radius 1. With radii of 78 and 135, a
// place 39 across from the middle gets 0.5, and one 156 across gets -1.
float Town::densityAt(Vec2 place) const {
    return 1 - glm::length(fromAbove(pose.localOf(atHeight(place, 0))) / radii);
}

LandUse::LandUse(const Site& site) : site(site) {
    const TrackPlan& plan = site.plan;
    for (const StationPlan& station : plan.stations) {
        const Settlement settlement = station.description.settlement;
        all_towns.push_back({plan.poseOf(station),
                             kTownRadii.at(static_cast<std::size_t>(settlement)), settlement});
    }
    for (const LegPlan& leg : plan.legs) {
        for (const FeatureDescription& feature : leg.description.features) {
            if (feature.kind != FeatureKind::village) continue;
            all_towns.push_back(
                {plan.poseOf(leg, feature), {50, feature.length * 0.7f}, Settlement::village});
        }
    }
    // Needs the complete list of towns, because chooseCover reads it to keep tilled fields away
    // from them.
    for (const Parcel& parcel : site.terrain.parcels())
        covers[{parcel.cell.x, parcel.cell.y}] = chooseCover(parcel);
}

bool LandUse::isBare(const Terrain::Point& ground) const {
    const Landscape landscape = site.plan.route.landscape;
    const float chance = smoothNoise(fromAbove(ground.position) / 24.0f, site.seed + 22);
    const float steepest_grass = landscape == Landscape::lowland ? 0.62f : 0.78f;
    const bool above_trees =
        landscape == Landscape::mountain && ground.land.altitude + 14 * chance > kTreeLine;
    // Level ground has a normal with y = 1, so a smaller value is a steeper slope; 0.78 is about
    // 39 degrees. The noise frays the edge of the rock.
    return above_trees || ground.normal.y + 0.1f * chance < steepest_grass;
}

bool LandUse::isWooded(Vec2 place, float woods) const {
    // The noise seldom leaves this range, so `woods` is about the share of places above the mark.
    return fractalNoise(place / 120.0f, 2, site.seed + 20) > lerp(0.52f, -0.52f, woods);
}

Cover LandUse::chooseCover(const Parcel& parcel) const {
    const Landscape landscape = site.plan.route.landscape;
    const LandSample land = site.landform.at(parcel.center());
    // Mountain woods are left to coverAt, which tests each point, so they do not follow parcel
    // borders.
    if (landscape != Landscape::mountain && isWooded(parcel.center(), land.woods)) return wood;
    const auto& crops = kCrops.at(static_cast<std::size_t>(landscape));
    const float draw = cellNoise(parcel.cell.x, parcel.cell.y, site.seed + 21);
    // Repeats in the list act as weights: the first list has 12 entries, and a draw of 0.5 picks
    // index 6, wheat. The draw must stay below 1, or the index would run past the end.
    const Cover crop = crops[static_cast<std::size_t>(draw * static_cast<float>(crops.size()))];
    const bool awkward = std::ranges::any_of(parcel.corners, [&](Vec2 corner) {
        const auto ground = site.terrain.at(corner);
        return ground && (ground->land.shore < kBankWidth || ground->normal.y < kSteepestField);
    });
    // The mark of -0.15 reaches past the edge: a radius of 78 keeps tilled fields out to 89.7.
    const bool in_town = std::ranges::any_of(
        all_towns, [&](const Town& town) { return town.densityAt(parcel.center()) > -0.15f; });
    return (awkward || in_town) && isTilled(crop) ? meadow : crop;
}

Cover LandUse::coverOf(const Parcel& parcel) const {
    const auto found = covers.find({parcel.cell.x, parcel.cell.y});
    return found == covers.end() ? meadow : found->second;
}

Cover LandUse::coverAt(const Terrain::Point& ground) const {
    const Vec2 place = fromAbove(ground.position);
    const LandSample& land = ground.land;
    const Span* span = site.corridor.strips()[land.bearing.strip].spanAt(land.bearing.chainage);
    if (isBare(ground)) return rock;
    if (land.bearing.outside < kVergeWidth && span == nullptr) return verge;
    // The first town that holds the place decides, even if a later one is denser there.
    for (const Town& town : all_towns) {
        const float density = town.densityAt(place);
        if (density > 0)
            return town.settlement == Settlement::city && density > kCityDensity ? city : gardens;
    }
    if (site.plan.route.landscape == Landscape::mountain && isWooded(place, land.woods))
        return wood;
    return coverOf(site.parcels.around(place));
}

bool isTilled(Cover cover) {
    return cover == wheat || cover == rapeseed || cover == ploughed || cover == greens;
}

}  // namespace velmora
