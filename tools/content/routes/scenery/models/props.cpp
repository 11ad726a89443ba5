/*
 * Builds the simple props in code and gathers them, with the plants, into one list. Each mesh
 * comes from a function of its own, and most are wrapped so that an empty level ends their range.
 * Where a transform from `mesh.at` is held in a variable, the shapes added in its scope are placed
 * by it, so it must come before them.
 */
#include "content/routes/scenery/models/props.h"

#include "content/routes/scenery/models/plants.h"
#include "content/routes/scenery/parts.h"

namespace velmora {

namespace {

constexpr Color kWhite = Color::hex(0xF4F2EC);
constexpr Color kDark = Color::hex(0x2B2A2C);
constexpr float kRounded = 70;

// The empty mesh at `range` is what stops the drawing; without it the only level would go on for
// ever.
PropModel seenUpTo(std::string name, MeshBuilder mesh, float range) {
    return {std::move(name), {{0, std::move(mesh)}, {range, {}}}};
}

MeshBuilder rock() {
    MeshBuilder mesh;
    // The middle is just 0.15 above the ground, so much of the rock is buried and it seems to lie
    // in the soil.
    const auto tilt = mesh.at(placed({0, 0.15f, 0}, fromEuler({24, 0, 17})));
    mesh.ellipsoid(Vec3(0), {1.1f, 0.7f, 0.85f}, 6, {.color = Color::hex(0x94918C)});
    return mesh;
}

MeshBuilder bale() {
    MeshBuilder mesh;
    // The axis is lower than the radius, 0.34 against 0.4, so the bale sinks in a little instead
    // of resting on an edge.
    mesh.cylinder({-0.32f, 0.34f, 0}, {0.32f, 0.34f, 0}, 0.4f, 7, Color::hex(0xD9B95E));
    return mesh;
}

/// A grazing animal whose back is `height` above the ground.
MeshBuilder animal(float height, Color coat, Color face) {
    MeshBuilder mesh;
    // All measures below are shares of `height`, the legs' thickness included: 0.08 becomes about
    // 0.037 for a sheep.
    const auto size = mesh.at(placed(Vec3(0), kNoRotation, Vec3(height)));
    mesh.ellipsoid({0, 0.68f, 0}, {0.4f, 0.42f, 0.85f}, 6, {.color = coat, .smooth_below = 90});
    mesh.cone({0, 0.75f, 0.55f}, {0, 0.2f, 1}, 0.22f, 0.13f, 4, {.color = face});
    for (const float x : {-0.18f, 0.18f}) {
        // Legs start below the ground and end inside the body, which hides their open ends.
        for (const float z : {-0.5f, 0.42f}) addRod(mesh, {x, -0.1f, z}, {x, 0.5f, z}, 0.08f, face);
    }
    return mesh;
}

/// White, to be tinted.
MeshBuilder car() {
    MeshBuilder mesh;
    // Turns the outline's x to +z, the way that props face.
    const auto lengthwise = mesh.at(placed(Vec3(0), -90));
    mesh.prism({{-1, 0.12f}, {1.05f, 0.12f}, {1.02f, 0.36f}, {0.5f, 0.44f}, {-0.98f, 0.46f}},
               -0.43f, 0.43f, {.color = kWhite});
    // Side 2 is the roof, from the third point to the fourth. The windscreen, the rear window and
    // both flanks are glass.
    mesh.prism({{-0.92f, 0.44f}, {0.52f, 0.44f}, {0.16f, 0.72f}, {-0.7f, 0.72f}}, -0.38f, 0.38f,
               {.color = windowColor(false),
                .paint = [](int, int side) { return side == 2 ? kWhite : windowColor(false); }});
    for (const float x : {-0.62f, 0.66f})
        mesh.cylinder({x, 0.15f, -0.45f}, {x, 0.15f, 0.45f}, 0.17f, 6, kDark);
    return mesh;
}

/// Its origin is on the water line.
MeshBuilder boat() {
    MeshBuilder mesh;
    // The points run keel, one rim, other rim, so side 1 closes the top and is painted as the
    // deck. The keel is a tenth shorter, which makes bow and stern overhang.
    const auto section = [](float z, float half_width, float sheer) {
        return std::vector<Vec3>{
            {0, -0.25f, z * 0.9f}, {half_width, sheer, z}, {-half_width, sheer, z}};
    };
    mesh.loft({section(-2, 0.6f, 0.35f), section(0.3f, 0.8f, 0.36f), section(2.4f, 0.02f, 0.55f)},
              {.color = kWhite,
               .paint = [](int, int side) { return side == 1 ? Color::hex(0xC9A56E) : kWhite; }});
    addRod(mesh, {0, 0.3f, 0.5f}, {0, 5.4f, 0.5f}, 0.05f, kWhite);
    // Each sail is laid once for either side, as a polygon faces only one way.
    for (const Vec3 outward : {kRight, -kRight}) {
        mesh.polygon({{0, 0.8f, 0.45f}, {0, 5.3f, 0.45f}, {0.5f, 0.85f, -1.9f}}, outward, kWhite);
        mesh.polygon({{0, 0.6f, 2.3f}, {0, 4.6f, 0.6f}, {0.4f, 0.7f, 0.6f}}, outward,
                     Color::hex(0xD9573F));
    }
    return mesh;
}

/// A wind turbine's, turning about z.
MeshBuilder rotor() {
    MeshBuilder mesh;
    mesh.cone({0, 0, 0.3f}, {0, 0, -1.2f}, 0.7f, 0.2f, 6,
              {.color = kWhite, .smooth_below = kRounded});
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        const auto blade = mesh.at(placed(Vec3(0), angleAxis(angle, kForward)));
        mesh.prism({{-0.25f, 0}, {0.25f, 0}, {0.85f, 2.6f}, {0.05f, 14}, {-0.2f, 14}}, -0.5f, -0.3f,
                   {.color = kWhite});
    }
    return mesh;
}

}  // namespace

// A new prop has to go to the same place here as in `Prop`. Boat and rotor have one level and no
// end to their range.
std::vector<PropModel> standardProps() {
    return {
        oakModel(),
        poplarModel(),
        spruceModel(),
        larchModel(),
        pineModel(),
        bushModel(),
        tuftModel(),
        flowersModel(),
        seenUpTo("rock", rock(), 160),
        seenUpTo("bale", bale(), 110),
        seenUpTo("sheep", animal(0.46f, kWhite, kDark), 90),
        seenUpTo("cow", animal(0.75f, Color::hex(0x8A5636), Color::hex(0xE6DCCB)), 110),
        seenUpTo("car", car(), 90),
        PropModel{"boat", {{0, boat()}}},
        PropModel{"rotor", {{0, rotor()}}},
    };
}

}  // namespace velmora
