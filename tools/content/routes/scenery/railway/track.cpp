/*
 * Turns the planned tracks and connections into meshes. addTrack works out how much of each path
 * to lay, and layAlong cuts that stretch into short panels and hands each one to the ballast,
 * sleeper and rail builders. Their triangles gather in one Parts, which goes to the site's scenery
 * in world coordinates. Buffer stops and point motors are modelled around their own origin and
 * placed by a pose instead. sleeperPicture paints the texture that the flat sleeper strip relies
 * on, so the two share their measures.
 */
#include "content/routes/plan/track_measures.h"
#include "content/routes/scenery/railway/railway.h"
#include "content/routes/scenery/site.h"
#include "platform/spline/spline_curve.h"

namespace velmora {

using namespace measures;

namespace {

// Upper limits, since layAlong divides a stretch evenly: real panels are this long or a little
// shorter.
constexpr float kMainStep = 4;
constexpr float kConnectionStep = 2;
constexpr float kSleeperSpacing = 0.4f;
// Width of the textured strip and also the scale of sleeperPicture. Both must use the same value,
// or the rust would no longer lie under the rails.
constexpr float kSleeperStrip = 1.4f;
// Heights count from the rail head at 0. The sleepers lie 0.03 above the ballast, which keeps the
// two surfaces apart.
constexpr float kSleeperTop = -0.075f;
constexpr float kBallastTop = -0.105f;
constexpr float kRailWidth = 0.05f;

constexpr Color kBallast = Color::hex(0x9A958E);
constexpr Color kStainedBallast = Color::hex(0x6E655C);
constexpr Color kRailSide = Color::hex(0x54402F);
constexpr Color kRailHead = Color::hex(0xC9CDD2);

/// A short piece of track between two places on its curve.
struct Panel {
    // Placements of the two ends; a cross-section modelled at z = 0 is set into each.
    std::array<Mat4, 2> frames;
    // Distance along the curve, needed to carry the sleeper pattern on from one panel to the next.
    float start;
    float length;
};

void addBallast(MeshBuilder& mesh, const Panel& panel) {
    const Vec3 slope = glm::normalize(Vec3(0.35f, 1, 0));
    // Dark between the rails and pale on the shoulders, which reach into the ground.
    const std::array<ModelVertex, 5> section{{
        {{-1.55f, -kFormationDepth - 0.1f, 0}, slope * Vec3(-1, 1, 1), shaded(kBallast, 0.9f)},
        {{-0.88f, kBallastTop, 0}, kUp, kBallast},
        {{0, kBallastTop, 0}, kUp, kStainedBallast},
        {{0.88f, kBallastTop, 0}, kUp, kBallast},
        {{1.55f, -kFormationDepth - 0.1f, 0}, slope, shaded(kBallast, 0.9f)},
    }};
    // The fourth component is 1 for the position and 0 for the normal, so that the frame's
    // translation moves only the former.
    const auto corner = [&](std::size_t index, int end) {
        ModelVertex vertex = section[index];
        vertex.position = panel.frames[end] * Vec4(vertex.position, 1);
        vertex.normal = panel.frames[end] * Vec4(vertex.normal, 0);
        return vertex;
    };
    for (std::size_t i = 0; i + 1 < section.size(); ++i) {
        mesh.triangle(corner(i, 0), corner(i, 1), corner(i + 1, 1));
        mesh.triangle(corner(i, 0), corner(i + 1, 1), corner(i + 1, 0));
    }
}

void addSleepers(MeshBuilder& mesh, const Panel& panel) {
    const auto corner = [&](float across, int end) {
        const Vec4 own((across - 0.5f) * kSleeperStrip, kSleeperTop, 0, 1);
        // The fraction keeps the coordinates small, yet neighbours still meet in phase. A panel
        // from 3.9 with length 3.9 runs from 0.75 to 10.5, and the next one starts at 19.5, which
        // becomes 0.5: the same place in a repeating picture.
        const float along =
            glm::fract(panel.start / kSleeperSpacing) + end * panel.length / kSleeperSpacing;
        return ModelVertex{panel.frames[end] * own, kUp, {}, {across, along}};
    };
    mesh.triangle(corner(0, 0), corner(0, 1), corner(1, 1));
    mesh.triangle(corner(0, 0), corner(1, 1), corner(1, 0));
}

void addRails(MeshBuilder& mesh, const Panel& panel) {
    // Half a rail width is added on each side, so that the inner edges of the two rail heads lie
    // exactly kGauge apart.
    for (const float middle : {-(kGauge + kRailWidth) / 2, (kGauge + kRailWidth) / 2}) {
        const Outline section{{middle - kRailWidth, kBallastTop},
                              {middle - kRailWidth / 2, 0},
                              {middle + kRailWidth / 2, 0},
                              {middle + kRailWidth, kBallastTop}};
        // Side 1 joins the second and third points, the level top that wheels keep bright. The
        // outline stays open below, where the rail meets the ballast.
        mesh.sweep(section, panel.frames,
                   {.paint = [](int, int side) { return side == 1 ? kRailHead : kRailSide; },
                    .closed = false});
    }
}

void layAlong(Site& site, const SplineCurve& curve, Stretch stretch, float step) {
    // Rounding up keeps panels within the step: a stretch of 10 with step 4 gives 3 panels of
    // 3.33.
    const int panels = static_cast<int>(std::ceil(stretch.length() / step));
    const float length = stretch.length() / panels;
    // Neighbouring panels ask for the same joint and so get identical frames, which leaves no
    // crack between them.
    const auto frame = [&](int joint) {
        const auto [position, tangent] = curve.at(stretch.from + length * joint);
        return placed(position, lookRotation(tangent));
    };
    Parts parts;
    for (int i = 0; i < panels; ++i) {
        const Panel panel{{frame(i), frame(i + 1)}, stretch.from + length * i, length};
        // Column 3 of a frame is its position, so this looks up the middle of the panel.
        const Bearing bearing =
            site.corridor.nearest(fromAbove(panel.frames[0][3] + panel.frames[1][3]) / 2.0f);
        const Span* span = site.corridor.strips()[bearing.strip].spanAt(bearing.chainage);
        // The tunnel is shortened by half a step at both ends, so that a panel counts as dark only
        // if it lies wholly inside. With a tunnel from 100 to 200 and step 4, the panel's middle
        // must lie between 102 and 198.
        const bool dark = span != nullptr && span->isTunnel() &&
                          span->stretch.widened(-step / 2).contains(bearing.chainage);
        addBallast(parts[dark ? Layer::tunnel : Layer::ballast], panel);
        addSleepers(parts[dark ? Layer::tunnel_sleepers : Layer::sleepers], panel);
        addRails(parts[dark ? Layer::tunnel : Layer::solid], panel);
    }
    site.scenery.add(parts);
}

void addPointMotor(Site& site, TrackSpot spot) {
    // Only the sign of the offset matters; it picks the side of the track on which the motor
    // stands.
    const float side = std::copysign(1.0f, site.plan.tracks[spot.track].offset);
    Parts motor;
    motor[Layer::trim].box({side * 1.05f, -0.14f, 0}, {0.3f, 0.24f, 0.6f}, Color::hex(0xD9B23A));
    // The rod spans -0.35 to 0.95 across the track and so ends just inside the motor's box, which
    // begins at 0.9.
    motor[Layer::trim].box({side * 0.3f, -0.06f, 0}, {1.3f, 0.03f, 0.06f}, kRailSide);
    site.scenery.add(motor, placedAt(site.plan.poseOf(spot)));
}

/// For trains that come along +z.
Parts bufferStop() {
    constexpr Color kSteel = Color::hex(0x3A3F46);
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    for (const float x : {-0.4f, 0.4f}) {
        // The train arrives from -z: buffers point that way, and the struts slope down behind the
        // posts to z = 2.
        mesh.beam({x, -0.1f, 0.6f}, {x, 0.65f, 0.6f}, {0.1f, 0.1f}, kSteel);
        mesh.beam({x, 0.55f, 0.6f}, {x, -0.1f, 2}, {0.09f, 0.12f}, kSteel);
        mesh.cylinder({x, 0.52f, 0.2f}, {x, 0.52f, 0.5f}, 0.1f, 8, kSteel);
    }
    // Five boxes, each as wide as their spacing, join into one bar 1.4 wide, red at both ends and
    // in the middle.
    for (int stripe = -2; stripe <= 2; ++stripe) {
        mesh.box({stripe * 0.28f, 0.52f, 0.5f}, {0.28f, 0.28f, 0.12f},
                 Color::hex(stripe % 2 == 0 ? 0xD43A2F : 0xF4F2EC));
    }
    return parts;
}

}  // namespace

void addTrack(Site& site) {
    constexpr float kUnderBufferStop = 2.5f;
    const TrackPlan& plan = site.plan;
    // The length left unlaid at each end of a track's path. Buffer stops reduce it below, so this
    // loop over the limits has to come before the tracks are laid.
    std::vector<Stretch> overruns(plan.tracks.size(), {kTrackOverrun, kTrackOverrun});
    for (const LimitPlan& limit : plan.limits) {
        if (!limit.isBufferStop()) continue;
        // A stop in the further half of the track closes its far end and keeps its direction; one
        // in the nearer half is turned round to face trains coming the other way.
        const bool ahead = limit.spot.chainage > plan.tracks[limit.spot.track].extent.middle();
        (ahead ? overruns[limit.spot.track].to : overruns[limit.spot.track].from) -=
            kUnderBufferStop;
        site.scenery.add(bufferStop(),
                         placedAt(plan.poseOf(limit.spot)) * placed(Vec3(0), ahead ? 0 : 180));
    }
    for (int track = 0; track < std::ssize(plan.tracks); ++track) {
        const SplineCurve curve(plan.pathOf(track));
        layAlong(site, curve, {overruns[track].from, curve.length() - overruns[track].to},
                 kMainStep);
    }
    for (const ConnectionPlan& connection : plan.connections) {
        const SplineCurve curve(connection.path);
        // Connections are laid over their whole path, without any overrun to leave out.
        layAlong(site, curve, {0, curve.length()}, kConnectionStep);
        for (const auto& end : connection.ends) {
            if (!end.forced) addPointMotor(site, end.spot);
        }
    }
}

Picture sleeperPicture() {
    // Few rows: seen along the track, a finer picture would only reach its blurred mipmaps sooner.
    constexpr int kColumns = 64;
    // The rows cover one sleeper spacing, 0.05 each: a body with dark, half-clear edges, then
    // clear gaps through which the ballast shows. Clear rows keep the dark colour, so that
    // filtering brings no pale fringe to the edges.
    constexpr std::array<Vec4, 8> kRows{{
        {0.2f, 0.17f, 0.15f, 0},
        {0.2f, 0.17f, 0.15f, 0.7f},
        {0.66f, 0.62f, 0.56f, 1},
        {0.72f, 0.69f, 0.63f, 1},
        {0.66f, 0.62f, 0.56f, 1},
        {0.2f, 0.17f, 0.15f, 0.7f},
        {0.2f, 0.17f, 0.15f, 0},
        {0.2f, 0.17f, 0.15f, 0},
    }};
    Picture picture(kColumns, kRows.size());
    for (int x = 0; x < kColumns; ++x) {
        // Distance of the column's middle from the track's middle, equal on both sides, so the
        // picture is symmetrical.
        const float across = std::abs((x + 0.5f) / kColumns - 0.5f) * kSleeperStrip;
        const float from_rail = std::abs(across - (kGauge + kRailWidth) / 2);
        const Vec3 rust =
            lerp(Vec3(0.55f, 0.46f, 0.4f), Vec3(1), inverseLerp(0.06f, 0.11f, from_rail));
        // Sleepers fade out between 0.62 and 0.66, short of the strip's edge at 0.7.
        const float within = 1 - inverseLerp(0.62f, 0.66f, across);
        for (int y = 0; y < picture.height; ++y)
            picture.at(x, y) = toPixel(kRows[y] * Vec4(rust, within));
    }
    return picture;
}

}  // namespace velmora
