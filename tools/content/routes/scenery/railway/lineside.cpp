/*
 * Places signal posts and speed boards beside the tracks named in the plan. Each is modelled
 * around a point on its track, with x to the right and z along it, and then moved by that spot's
 * pose; sideOf() chooses the side for both. The lens is not part of the post: signalLampMesh()
 * hands it out separately, and signalLampPlace() gives its position to the post as well, so that
 * head and lens coincide.
 */
#include "content/routes/scenery/railway/lineside.h"

#include "content/routes/plan/track_measures.h"
#include "content/routes/scenery/railway/railway.h"
#include "content/routes/scenery/site.h"

namespace velmora {

namespace {

constexpr float kBesideTrack = 1.32f;
constexpr float kLampHeight = 2.2f;
constexpr float kLampRadius = 0.15f;
constexpr float kBoardHeight = 1.5f;
constexpr float kBoardRadius = 0.4f;

constexpr Color kPost = Color::hex(0x9AA2A8);
constexpr Color kBlack = Color::hex(0x16191D);
constexpr Color kWhite = Color::hex(0xFAFAF6);
/// It stays bright at night.
constexpr Color kReflecting = kWhite.withAlpha(0.3f);
constexpr Color kRed = Color::hex(0xD8261E);

/// Signals and boards stand outside the running lines, and inside the loops.
float sideOf(const TrackPlan& plan, TrackSpot spot) {
    // A track further out than kRunningLine gets the side facing the line's middle, others the
    // side facing away. An offset of 0 counts as positive and gives the right side.
    const float offset = plan.tracks[spot.track].offset;
    return std::copysign(1.0f, std::abs(offset) > measures::kRunningLine ? -offset : offset);
}

Parts signalPost(Vec3 lamp) {
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    const Vec2 center(lamp);
    const Vec2 half(0.27f, 0.46f);
    addPost(mesh, {lamp.x, -0.5f, 0}, lamp.y + 0.1f, 0.1f, kPost);
    // This white plate is 0.04 larger all round than the black head but thinner, so it shows only
    // as a rim. The head is 0.08 deep each way, and the lens, at 0.11, stands out of it on both
    // faces.
    mesh.prism(roundedOutline(center - half - 0.04f, center + half + 0.04f, 0.28f, 3), -0.02f,
               0.02f, {.color = kWhite});
    mesh.prism(roundedOutline(center - half, center + half, 0.24f, 3), -0.08f, 0.08f,
               {.color = kBlack});
    parts[Layer::trim].box(lamp + kUp * (kLampRadius + 0.03f), {0.32f, 0.025f, 0.5f}, kBlack);
    // Bands 0.2 high at 0.9, 1.1 and 1.3 touch one another: red, white, red from 0.8 to 1.4.
    for (int band = 0; band < 3; ++band) {
        parts[Layer::trim].box({lamp.x, 0.9f + 0.2f * band, 0}, {0.14f, 0.2f, 0.14f},
                               band == 1 ? kWhite : kRed);
    }
    parts[Layer::trim].box({lamp.x, -0.1f, 0.3f}, {0.3f, 0.6f, 0.3f}, kPost);
    return parts;
}

/// The side of a board that a train sees which runs along +z.
Parts boardFace(Lettering& lettering, int limit) {
    Parts parts;
    addDisc(parts[Layer::solid], {0, kBoardHeight, -0.05f}, kBoardRadius, kRed);
    // Each layer lies 0.025 nearer to the viewer than the one before, so that they don't share a
    // plane. The smaller disc leaves a red rim 0.08 wide.
    addDisc(parts[Layer::solid], {0, kBoardHeight, -0.075f}, kBoardRadius * 0.8f, kReflecting);
    lettering.write(parts[Layer::lettering], std::to_string(limit), {0, kBoardHeight, -0.1f}, 0.28f,
                    kBoardRadius * 1.35f, kBlack);
    return parts;
}

void addBoard(Site& site, const LimitPlan& limit) {
    // Between platform tracks a full-sized board would hide the signals.
    const float size = limit.before == limit.after ? 0.6f : 1;
    Parts board;
    addPost(board[Layer::solid], {0, -1, 0}, kBoardHeight + 1, 0.08f, kPost);
    // Trains along +z read the limit that applies after the spot. Those coming the other way read
    // the one before it, on the face turned by 180.
    board.append(boardFace(site.lettering, limit.after), placed(Vec3(0)));
    board.append(boardFace(site.lettering, limit.before), placed(Vec3(0), 180));
    // The size scales the board about its own foot, after which this offset is applied, so a small
    // board stands as far from the track as a large one.
    const Vec3 beside(sideOf(site.plan, limit.spot) * (kBesideTrack + 0.1f), 0, 0);
    site.scenery.add(
        board, placedAt(site.plan.poseOf(limit.spot)) * placed(beside, kNoRotation, Vec3(size)));
}

}  // namespace

Vec3 signalLampPlace(const TrackPlan& plan, const SignalPlan& signal) {
    return {sideOf(plan, signal.spot) * kBesideTrack, kLampHeight, 0};
}

MeshBuilder signalLampMesh() {
    MeshBuilder mesh;
    mesh.cylinder({0, 0, -0.11f}, {0, 0, 0.11f}, kLampRadius, 10, {});
    return mesh;
}

void addLineside(Site& site) {
    for (const SignalPlan& signal : site.plan.signals) {
        site.scenery.add(signalPost(signalLampPlace(site.plan, signal)),
                         placedAt(site.plan.poseOf(signal.spot)));
    }
    for (const LimitPlan& limit : site.plan.limits) {
        if (!limit.isBufferStop()) addBoard(site, limit);
    }
}

}  // namespace velmora
