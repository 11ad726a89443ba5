/*
 * Strings a contact wire and a messenger wire along each track, a single wire along each
 * connection, and sets up the masts that hold them. addCatenary() lays the wires from the plan
 * alone, then walks the corridor's strips and asks at each multiple of kMastSpacing which tracks
 * are there and whether something overhead replaces the mast. Wires and supports are not matched
 * to each other in code: they meet only because both count their spans from chainage zero with the
 * same spacing.
 */
#include "content/routes/plan/track_measures.h"
#include "content/routes/scenery/railway/railway.h"
#include "content/routes/scenery/site.h"

namespace velmora {

using namespace measures;

namespace {

constexpr float kMastSpacing = 24;
constexpr int kDroppersInSpan = 4;
constexpr float kArmHeight = kWireHeight + 0.62f;
constexpr float kSag = 0.42f;
constexpr float kWireRadius = 0.011f;
/// From the edge of the levelled earth in to a mast, and from a mast to any track.
constexpr float kMastInset = 0.5f;
constexpr float kMastClearance = 1.4f;
// Two of these decide between the kinds of support: masts more than 6.4 apart get a portal, closer
// ones a cantilever each.
constexpr float kWidestCantilever = 3.2f;
/// From the middle of a station.
constexpr float kFootbridgeReach = 10;

constexpr Color kSteel = Color::hex(0x77828A);
constexpr Color kWire = Color::hex(0x6A7078);
constexpr Color kInsulator = Color::hex(0x8A4B32);

void addWires(Site& site, int track) {
    constexpr float kStep = kMastSpacing / kDroppersInSpan;
    const Stretch extent = site.plan.tracks[track].extent;
    // Clamping lets the loop below step past both ends of the track: the extra samples land
    // exactly on the end points, so the wire neither falls short nor overshoots.
    const auto contact = [&](float chainage) {
        const float within = std::clamp(chainage, extent.from, extent.to);
        return site.plan.poseOf({track, within}).at({0, kWireHeight + kWireRadius, 0});
    };
    const auto messenger = [&](float chainage) {
        // The share is 0 at a mast and 0.5 in mid-span, where 4 * 0.5 * 0.5 = 1 takes off the
        // whole sag. The messenger is thus 0.62 above the contact wire at a mast and 0.2 in the
        // middle.
        const float share = glm::fract(chainage / kMastSpacing);
        return contact(chainage) +
               kUp * (kArmHeight - kWireHeight - 4 * kSag * share * (1 - share));
    };
    std::vector<Vec3> lower;
    std::vector<Vec3> upper;
    MeshBuilder mesh;
    // Starts at the multiple of 6 at or before the track's start, so that samples fall on the mast
    // positions. A track from 100 to 200 is sampled at 96, 102 and so on up to 204.
    for (float at = std::floor(extent.from / kStep) * kStep; at < extent.to + kStep; at += kStep) {
        lower.push_back(contact(at));
        upper.push_back(messenger(at));
        // Droppers hang at odd multiples of kStep only, such as 6 and 18. At 0 and 24 there is a
        // support, and 12 is the middle of the span.
        if (std::fmod(std::abs(at), 2 * kStep) > 0)
            addRod(mesh, lower.back(), upper.back(), kWireRadius / 2, kWire);
    }
    for (const auto& points : {lower, upper}) {
        mesh.sweep(ellipseOutline(Vec2(0), Vec2(kWireRadius), 3), framesAlong(points),
                   {.color = kWire, .smooth_below = 180, .capped = false});
    }
    site.scenery.add(Layer::trim, mesh);
}

void addWire(Site& site, const ConnectionPlan& connection) {
    // The path gives the points on the ground here, so the section itself carries the wire's
    // height. In addWires() the points are already raised and the section is centred on them.
    const Outline section = ellipseOutline({0, kWireHeight + kWireRadius}, Vec2(kWireRadius), 3);
    MeshBuilder mesh;
    mesh.sweep(section, framesAlong(connection.path),
               {.color = kWire, .smooth_below = 180, .capped = false});
    site.scenery.add(Layer::trim, mesh);
}

void addMast(Parts& parts, float x) {
    // The post ends 0.55 above kArmHeight, just over the upper chord of a portal at 0.5.
    addPost(parts[Layer::solid], {x, -0.6f, 0}, kArmHeight + 1.15f, 0.15f, kSteel);
    parts[Layer::trim].box({x, -0.3f, 0}, {0.34f, 0.4f, 0.34f}, Color::hex(0xB4B0A6));
}

void addCantilever(Parts& parts, float mast, float track) {
    // Makes the arm work from either side: +1 when the track is to the right of the mast, -1 when
    // it is to the left. The tip ends 0.1 beyond the track.
    const float inwards = std::copysign(1.0f, track - mast);
    const Vec3 tip(track + inwards * 0.1f, kArmHeight, 0);
    const Vec3 heel(mast, kWireHeight - 0.2f, 0);
    addMast(parts, mast);
    addRod(parts[Layer::solid], {mast, kArmHeight + 0.15f, 0}, tip, 0.035f, kSteel);
    addRod(parts[Layer::solid], heel, tip, 0.04f, kSteel);
    addRod(parts[Layer::trim], lerp(heel, tip, 0.4f), {track, kWireHeight + 0.03f, 0}, 0.02f,
           kSteel);
    addRod(parts[Layer::trim], lerp(heel, tip, 0.08f), lerp(heel, tip, 0.2f), 0.08f, kInsulator);
}

void addPortal(Parts& parts, Stretch masts, const std::vector<float>& tracks) {
    constexpr float kBottom = kArmHeight + 0.15f;
    constexpr float kTop = kBottom + 0.35f;
    addMast(parts, masts.from);
    addMast(parts, masts.to);
    for (const float y : {kBottom, kTop})
        addRod(parts[Layer::solid], {masts.from, y, 0}, {masts.to, y, 0}, 0.05f, kSteel);
    // Callers must keep the masts well apart, since a length that rounds to no braces would be
    // divided by zero. addSupport() passes more than 6.4, which gives at least 11.
    const int braces = roundToInt(masts.length() / 0.6f);
    for (int i = 0; i < braces; ++i) {
        const auto joint = [&](int n) {
            // Even joints lie on the lower chord and odd ones on the upper, so consecutive braces
            // share a joint and form a zigzag.
            return Vec3(masts.from + masts.length() * n / braces, n % 2 == 0 ? kBottom : kTop, 0);
        };
        addRod(parts[Layer::trim], joint(i), joint(i + 1), 0.022f, kSteel);
    }
    for (const float x : tracks) {
        addRod(parts[Layer::trim], {x + 0.55f, kBottom, 0}, {x + 0.55f, kWireHeight + 0.1f, 0},
               0.03f, kSteel);
        addRod(parts[Layer::trim], {x + 0.55f, kWireHeight + 0.15f, 0}, {x, kWireHeight + 0.03f, 0},
               0.02f, kSteel);
        // Fills the 0.15 between the lower chord and kArmHeight, where the messenger passes at a
        // mast.
        addRod(parts[Layer::trim], {x, kBottom, 0}, {x, kArmHeight, 0}, 0.05f, kInsulator);
    }
}

/// The offsets of the tracks that a strip carries at a chainage, from left to right.
std::vector<float> tracksOf(const TrackPlan& plan, int strip, float chainage) {
    // Strips numbered past the plan's lines have no main tracks to look up. They count as one
    // track along their own middle.
    if (strip >= std::ssize(plan.lines)) return {0};
    std::vector<float> offsets;
    for (const MainTrackPlan& track : plan.tracks) {
        if (track.line == strip && track.extent.contains(chainage)) offsets.push_back(track.offset);
    }
    // addSupport() relies on this order: it takes the first as the leftmost track and the last as
    // the rightmost.
    std::ranges::sort(offsets);
    return offsets;
}

// The tracks must not be empty, because the narrow case reads the first and last of them;
// addCatenary() checks this.
void addSupport(Site& site, const Strip& strip, float chainage, const std::vector<float>& tracks) {
    const Pose pose = strip.poseAt(chainage);
    const auto clearFrom = [&](float offset) {
        // Moves a mast outwards, away from the strip's middle, by 0.5 at a time until no track is
        // within kMastClearance.
        while (!site.clearOfTracks(fromAbove(pose.at({offset, 0, 0})), kMastClearance))
            offset += std::copysign(0.5f, offset);
        return offset;
    };
    const float reach = strip.halfWidthAt(chainage) - kMastInset;
    const Stretch masts{clearFrom(-reach), clearFrom(reach)};
    Parts parts;
    if (tracks.size() == 1) {
        const float mast = tracks[0] + kMastClearance + 0.2f;
        // A lone track's mast stands at a fixed 1.6 to its right and is not moved. If another
        // track is too close, this place simply gets no support, and the wire runs on.
        if (site.clearOfTracks(fromAbove(pose.at({mast, 0, 0})), kMastClearance))
            addCantilever(parts, mast, tracks[0]);
    } else if (masts.length() > 2 * kWidestCantilever) {
        addPortal(parts, masts, tracks);
    } else {
        addCantilever(parts, masts.from, tracks.front());
        addCantilever(parts, masts.to, tracks.back());
    }
    site.scenery.add(parts, placedAt(pose));
}

/// Whether the wire hangs from a tunnel's roof or a bridge over the line instead of from masts.
bool isRoofedOver(const TrackPlan& plan, int line, float chainage) {
    const auto covers = [&](const LegPlan& leg, const FeatureDescription& feature) {
        return (feature.kind == FeatureKind::tunnel || feature.kind == FeatureKind::underpass) &&
               leg.stretchOf(feature).widened(2).contains(chainage);
    };
    return std::ranges::any_of(plan.legs,
                               [&](const LegPlan& leg) {
                                   return leg.line == line &&
                                          std::ranges::any_of(leg.description.features,
                                                              [&](const auto& feature) {
                                                                  return covers(leg, feature);
                                                              });
                               }) ||
           std::ranges::any_of(plan.stations, [&](const StationPlan& station) {
               return station.line == line &&
                      std::abs(chainage - station.chainage) < kFootbridgeReach;
           });
}

}  // namespace

void addCatenary(Site& site) {
    const TrackPlan& plan = site.plan;
    for (int track = 0; track < std::ssize(plan.tracks); ++track) addWires(site, track);
    for (const ConnectionPlan& connection : plan.connections) addWire(site, connection);

    for (int index = 0; const Strip& strip : site.corridor.strips()) {
        const Stretch extent = strip.extent();
        // Begins at the first multiple of the spacing inside the strip: one that starts at 50 gets
        // its first mast at 72. Starting at the strip's own end would put masts where the
        // messenger sags.
        for (float at = std::ceil(extent.from / kMastSpacing) * kMastSpacing; at < extent.to;
             at += kMastSpacing) {
            const std::vector<float> tracks = tracksOf(plan, index, at);
            if (!tracks.empty() && !isRoofedOver(plan, index, at))
                addSupport(site, strip, at, tracks);
        }
        // The index must advance for each strip, with or without supports, as tracksOf() compares
        // it with the line numbers of tracks.
        ++index;
    }
}

}  // namespace velmora
