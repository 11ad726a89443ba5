/*
 * Places the large single features of a route, such as farms, castles, wind farms, harbours and
 * boats. addLandmarks goes through the features of the legs, then the stations, then the open
 * water. One set of dice runs through all of it, so a draw added early on changes what comes
 * after. Apart from the boats, what is placed here also claims ground on the site. Villages and
 * underpasses get nothing from the switch.
 */
#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/models/landmarks.h"
#include "content/routes/scenery/site.h"

namespace velmora {

namespace {

/// Stands a model on the ground with its front towards the line, and claims an oblong for it.
void erect(Site& site, const Parts& parts, const Pose& pose, float beside, Vec2 half_size) {
    const Pose front{atHeight(fromAbove(pose.position), site.groundAt(fromAbove(pose.position))),
                     pose.heading + std::copysign(90.0f, beside)};
    site.scenery.add(parts, placedAt(front));
    // A row of circles as deep as the oblong covers its length. Half sizes of 35 and 15 give
    // centres from -20 to 20 in steps of 4, eleven circles of radius 15; a square gets a single
    // one. half_size.x must not be less than half_size.y, or nothing is claimed.
    for (float x = half_size.y - half_size.x; x <= half_size.x - half_size.y; x += 4)
        site.claim(fromAbove(front.at({x, 0, 0})), half_size.y);
}

void addWindFarm(Site& site, const LegPlan& leg, const FeatureDescription& feature, Dice& dice) {
    constexpr float kSpacing = 48;
    const Stretch stretch = leg.stretchOf(feature);
    const Alignment& line = site.plan.lines[leg.line].alignment;
    // One heading for the whole farm, taken at its middle, so the towers stay parallel where the
    // line curves.
    const float wind = line.poseAt(stretch.middle()).heading + std::copysign(35.0f, feature.beside);
    for (float chainage = stretch.from; chainage <= stretch.to; chainage += kSpacing) {
        // The distance is drawn before the ground is tested, so a tower that finds no room still
        // uses up one draw.
        const auto ground = site.freeGround(
            fromAbove(line.pointAt(chainage, feature.beside * dice.between(0.6f, 1.7f))), 3);
        if (!ground) continue;
        const Pose tower{ground->position, wind};
        site.scenery.add(turbineTower(), placedAt(tower));
        site.scenery.addRotor({tower.at({0, kTurbineHubHeight, -1.4f}), wind});
        site.claim(fromAbove(tower.position), 5);
    }
}

/// A pier with cranes, out from the shore beside a station.
void addHarbour(Site& site, const StationPlan& station) {
    constexpr float kLength = 46;
    constexpr float kFarthestShore = 110;
    Pose pier = site.plan.poseOf(station);
    pier.heading -= 90;
    // Walks away from the line one unit at a time until it meets the water. If it meets none
    // within 110, there is no harbour.
    for (float run = 0; run < kFarthestShore; ++run) {
        const LandSample land = site.landform.at(fromAbove(pier.at({0, 0, run})));
        if (land.shore > 0) continue;
        Parts parts;
        parts[Layer::masonry].block({-4, -4, -12}, {4, 0, kLength}, Color::hex(0xB9B5AA));
        for (const float z : {kLength * 0.4f, kLength * 0.8f})
            parts.append(harbourCrane(), placed({0, 0, z}, z * 7));
        // From here on the pose sits at the shoreline with z pointing out over the water, so the
        // claim at z = -6 falls on the landward end.
        pier.position = atHeight(fromAbove(pier.at({0, 0, run})), land.water_level + 1.3f);
        site.scenery.add(parts, placedAt(pier));
        site.claim(fromAbove(pier.at({0, 0, -6})), 7);
        return;
    }
}

void addBoats(Site& site, Dice& dice) {
    constexpr float kOpenWater = -14;
    for (const Parcel& parcel : site.terrain.parcels()) {
        const Vec2 place = parcel.at({dice.between(0, 1), dice.between(0, 1)});
        const LandSample land = site.landform.at(place);
        const float likelihood = land.bearing.outside < 120 ? 0.3f : 0.06f;
        // The chance stands last and is not drawn where the place is unsuitable, so the number of
        // draws depends on the landform.
        if (land.shore > kOpenWater || land.bearing.outside < 15 || !dice.chance(likelihood))
            continue;
        site.scenery.plant(Prop::boat, {atHeight(place, land.water_level), dice.between(0, 360),
                                        dice.between(0.9f, 1.4f)});
    }
}

}  // namespace

void addLandmarks(Site& site) {
    Dice dice = site.diceFor("landmarks");
    const TrackPlan& plan = site.plan;
    for (const LegPlan& leg : plan.legs) {
        for (const FeatureDescription& feature : leg.description.features) {
            const auto stand = [&](const Parts& parts, Vec2 half_size) {
                erect(site, parts, plan.poseOf(leg, feature), feature.beside, half_size);
            };
            switch (feature.kind) {
                case FeatureKind::farm:
                    stand(farmstead(plan.route.landscape, dice), {16, 12});
                    break;
                case FeatureKind::factory: stand(factory(dice), {35, 15}); break;
                case FeatureKind::castle: stand(castle(dice), {26, 26}); break;
                case FeatureKind::lighthouse: stand(lighthouse(dice), {14, 14}); break;
                case FeatureKind::wind_farm: addWindFarm(site, leg, feature, dice); break;
                default: break;
            }
        }
    }
    for (const StationPlan& station : plan.stations) {
        if (plan.route.landscape == Landscape::coast &&
            station.description.settlement != Settlement::village)
            addHarbour(site, station);
    }
    addBoats(site, dice);
}

}  // namespace velmora
