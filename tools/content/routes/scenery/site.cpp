/*
 * Sets up a route's land and answers where things may stand on it. The constructor builds the land
 * and fills a grid with points along all tracks and connections, which clearOfTracks searches.
 * freeGround tests a place against water, railway land and earlier claims but reserves nothing, so
 * a caller has to claim the ground it uses.
 */
#include "content/routes/scenery/site.h"

#include "platform/spline/spline_curve.h"

namespace velmora {

namespace {

// Distances are measured to these points, not to the curve. Midway between two of them, a place 2
// from the track measures about 2.016.
constexpr float kTrackPointStep = 0.5f;
constexpr float kDryMargin = 2;

}  // namespace

// Members are initialised in the order of their declaration, and the later ones here use the
// earlier ones: terrain needs the corridor, landform and parcels.
Site::Site(const TrackPlan& plan)
    : plan(plan),
      seed(hashText(plan.route.key)),
      corridor(plan),
      landform(plan, corridor),
      parcels(seed),
      terrain(corridor, landform, parcels),
      scenery(plan) {
    const auto note = [&](const SplineCurve& curve) {
        for (float distance = 0; distance < curve.length(); distance += kTrackPointStep) {
            const Vec2 point = fromAbove(curve.at(distance).position);
            track_points.add(point, point, point);
        }
    };
    for (int track = 0; track < std::ssize(plan.tracks); ++track)
        note(SplineCurve(plan.pathOf(track)));
    for (const ConnectionPlan& connection : plan.connections) note(SplineCurve(connection.path));
}

float Site::groundAt(Vec2 place) const {
    const auto ground = terrain.at(place);
    // Where the terrain has no point, the landform's height stands in, so a caller gets a height
    // either way.
    return ground ? ground->position.y : landform.at(place).height;
}

std::optional<Terrain::Point> Site::freeGround(Vec2 place, float radius) const {
    const auto ground = terrain.at(place);
    // With radius 6, the shore must be at least 5 away and the railway land at least 6.
    if (!ground || ground->land.shore < radius / 2 + kDryMargin ||
        ground->land.bearing.outside < radius)
        return {};
    bool taken = false;
    // The grid is searched by a square, so the exact distance is tested again. Circles that just
    // touch are allowed.
    claims.visit(place - radius, place + radius, [&](const Circle& claimed) {
        taken |= glm::distance(place, claimed.center) < radius + claimed.radius;
    });
    return taken ? std::nullopt : ground;
}

void Site::claim(Vec2 center, float radius) {
    claims.add({center, radius}, center - radius, center + radius);
}

bool Site::clearOfTracks(Vec2 place, float distance) const {
    bool clear = true;
    track_points.visit(place - distance, place + distance,
                       [&](Vec2 point) { clear &= glm::distance(place, point) >= distance; });
    return clear;
}

void Site::addAlongLine(Parts parts, int line) {
    // Each point is bent by itself: its z is taken off, then it is placed at the pose for that
    // chainage. A point (2, 1, 50) becomes (2, 1, 0) in the frame at 50.
    parts.bend([&](Vec3 point) {
        return placedAt(plan.lines[line].alignment.poseAt(point.z)) * placed({0, 0, -point.z});
    });
    scenery.add(parts);
}

Mat4 placedAt(const Pose& pose) {
    return placed(pose.position, pose.heading);
}

}  // namespace velmora
