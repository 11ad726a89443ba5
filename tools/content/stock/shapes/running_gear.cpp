/*
 * Builds the meshes of bogies, buffers and wheels from a few measures. `frames` makes what stands
 * still: an end of the vehicle is modelled as the back one and mirrored along z for the front, and
 * the side of a bogie as the left one and mirrored along x. `wheelSet` makes the turning wheels
 * separately, round their own centre, so that they can be placed and spun. Both use the same
 * radius and track distances, which keeps still and turning parts in line.
 */
#include "content/stock/shapes/running_gear.h"

#include "content/routes/plan/track_measures.h"

namespace velmora {
namespace {

using namespace stock;

constexpr float kWheelInside = measures::kGauge / 2 - 0.02f;
constexpr float kWheelOutside = measures::kGauge / 2 + 0.06f;
// Built on the wheel's outer face, so the frame stays 0.02 clear of it whatever the gauge.
constexpr float kFrameInside = kWheelOutside + 0.02f;
constexpr float kFrameOutside = kFrameInside + 0.06f;
constexpr float kBufferHeight = 0.52f;
constexpr float kBufferSpread = 0.43f;

/// The left side of a bogie: a beam that dips between the axles, on springs over the axle boxes.
void addSideFrame(MeshBuilder& mesh, const RunningGear& gear) {
    const std::vector<float> axles = gear.axleOffsets();
    const float hub = gear.wheel_radius;
    const float over = hub + 0.17f;
    for (std::size_t i = 0; i < axles.size(); ++i) {
        const float z = axles[i];
        mesh.cylinder({kFrameInside, hub, z}, {kFrameOutside + 0.03f, hub, z}, 0.055f, 6,
                      shaded(gear.color, 1.5f));
        mesh.cone({kFrameOutside - 0.02f, hub, z}, {kFrameOutside - 0.02f, over, z}, 0.04f, 0.04f,
                  4, {.color = kBlack, .capped = false});
        // A beam joins an axle to the one before it, so the first adds none and three axles make
        // two beams.
        if (i == 0) continue;
        const float middle = (axles[i - 1] + z) / 2;
        const float reach = gear.axle_spacing / 2;
        Outline half{{0, hub - 0.07f},
                     {reach * 0.4f, hub - 0.07f},
                     {reach * 0.8f, over - 0.05f},
                     {reach + 0.14f, over - 0.04f},
                     {reach + 0.14f, over + 0.03f},
                     {reach * 0.7f, over + 0.04f},
                     {reach * 0.3f, hub + 0.05f}};
        const auto turned = mesh.at(placed({0, 0, middle}, 90));
        // The turn lays the outline's x along the vehicle and its thickness across it. Beams that
        // share an axle overlap there, as each reaches 0.14 past it; the extra 0.002 per beam
        // keeps their outer faces out of one plane, where they would flicker.
        mesh.prism(mirroredOutline(half), kFrameInside, kFrameOutside + 0.002f * i,
                   {.color = gear.color});
        mesh.cone({0, hub + 0.05f, kFrameOutside - 0.03f}, {0, kFloor, kFrameOutside - 0.03f},
                  reach * 0.18f, reach * 0.18f, 6,
                  {.color = shaded(gear.color, 0.6f), .smooth_below = 65, .capped = false});
    }
}

void addStillWheels(MeshBuilder& mesh, const RunningGear& gear) {
    const float hub = gear.wheel_radius;
    for (const float z : gear.axleOffsets()) {
        std::vector<Vec3> disc;
        for (const Vec2 corner : ellipseOutline({z, hub}, Vec2(hub), 8)) {
            // The outline is in (z, y), hence the swap. The disc lies 0.005 behind the hollow
            // centre of the turning wheel, which therefore covers it where both are drawn.
            disc.emplace_back(kWheelOutside - 0.02f, corner.y, corner.x);
        }
        mesh.polygon(disc, kRight, kUnderframe);
    }
    const float reach = gear.axleOffsets().back() + 0.14f;
    // One flat face stands for the whole side frame. With axles at -0.6 and 0.6 its top runs from
    // -0.74 to 0.74 and its bottom from -0.54 to 0.54.
    mesh.quad({kFrameOutside, hub - 0.04f, 0.2f - reach}, {kFrameOutside, hub + 0.2f, -reach},
              {kFrameOutside, hub + 0.2f, reach}, {kFrameOutside, hub - 0.04f, reach - 0.2f},
              gear.color);
}

void addBogie(MeshBuilder& mesh, const RunningGear& gear, Detail detail) {
    // The offsets rise, so the last is half the wheelbase. A bogie without axles would have no
    // last one: `axles` must be at least 1.
    const float reach = gear.axleOffsets().back();
    if (detail == Detail::Far) {
        const float end = reach + gear.wheel_radius;
        mesh.block({-kFrameInside, 0.02f, -end}, {kFrameInside, kFloor, end}, kUnderframe);
        return;
    }
    mesh.block({-0.3f, 0.14f, -reach - 0.1f}, {0.3f, kFloor, reach + 0.1f}, kBlack);
    for (const float side : kBothWays) {
        const auto mirror = mesh.at(placed({}, kNoRotation, {side, 1, 1}));
        detail == Detail::Near ? addSideFrame(mesh, gear) : addStillWheels(mesh, gear);
    }
}

/// At the back of a vehicle whose coupling is at `end`.
void addBuffers(MeshBuilder& mesh, float end, Detail detail) {
    const float beam = end - kBufferReach;
    mesh.block({-0.04f, kBufferHeight - 0.07f, beam - 0.2f}, {0.04f, kBufferHeight, end}, kBlack);
    for (const float side : kBothWays) {
        const Vec3 head{side * kBufferSpread, kBufferHeight, end - 0.015f};
        if (detail == Detail::Near) {
            // The shank ends in the middle of the head's thickness, so no gap shows between the
            // two.
            mesh.cone({head.x, head.y, beam - 0.25f}, head, 0.065f, 0.04f, 5,
                      {.color = kUnderframe, .smooth_below = 80, .capped = false});
            mesh.prism(ellipseOutline(Vec2(head), {0.125f, 0.085f}, 8), end - 0.03f, end,
                       {.color = kIron});
        } else {
            mesh.block(head + Vec3(0.09f, 0.07f, 0), head - Vec3(0.09f, 0.07f, 0.3f), kUnderframe);
        }
    }
}

}  // namespace

std::vector<float> RunningGear::axleOffsets() const {
    std::vector<float> offsets;
    // Halving as a float matters for even counts: two axles 1.2 apart give -0.6 and 0.6, where
    // whole numbers would give 0 and 1.2. Three give -1.2, 0 and 1.2.
    for (int i = 0; i < axles; ++i) offsets.push_back((i - (axles - 1) / 2.0f) * axle_spacing);
    return offsets;
}

MeshBuilder RunningGear::frames(Detail detail) const {
    MeshBuilder mesh;
    for (const float end : kBothWays) {
        const auto mirror = mesh.at(placed({}, kNoRotation, {1, 1, end}));
        // The back, where `end` is 1, has buffers whatever `front_buffers` says.
        if (detail != Detail::Far && (end > 0 || front_buffers)) {
            addBuffers(mesh, length / 2, detail);
        }
        // Placed after the buffers, which are measured from the middle of the vehicle, and inside
        // the mirror, which takes the second bogie to -`bogie_at`.
        const auto under_bogie = mesh.at(placed({0, 0, bogie_at}));
        addBogie(mesh, *this, detail);
    }
    return mesh;
}

MeshBuilder RunningGear::wheelSet() const {
    constexpr int kSides = 12;
    // Pairs of radius and distance along the axle. They make three rings: the tread is 0, the face
    // of the rim 1 and the disc 2, which is what `paint` tells apart. Of the disc's 12 sides, 0, 4
    // and 8 are light.
    const Outline profile{{wheel_radius, kWheelInside},
                          {wheel_radius, kWheelOutside},
                          {wheel_radius * 0.82f, kWheelOutside},
                          {0, kWheelOutside - 0.015f}};
    // Light sectors on the disc show that it turns.
    const auto paint = [](int ring, int side) {
        return ring < 2        ? shaded(kSteel, ring == 0 ? 0.6f : 1)
               : side % 4 == 0 ? shaded(kSteel, 0.8f)
                               : kUnderframe;
    };
    MeshBuilder mesh;
    for (const float side : kBothWays) {
        // Opposite quarter turns point the outer face of each wheel away from the middle of the
        // track.
        const auto across = mesh.at(placed({}, angleAxis(side * 90, kForward)));
        mesh.lathe(profile, kSides, {.color = kBlack, .paint = paint, .smooth_below = 40});
    }
    return mesh;
}

}  // namespace velmora
