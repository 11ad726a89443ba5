/*
 * Builds the single wagon of a goods set: its body, wheel sets, the point where a payload stands,
 * and a view from on top of the load. The "build" entry picks a Build, which pairs a function for
 * the bodywork with the height of the floor. wagonBody calls that function four times under
 * different mirrors, so the functions model just the quarter with positive x and z. What they draw
 * must meet its mirror image at x = 0 and z = 0.
 */
#include "content/stock/goods/wagons.h"

#include "content/stock/shapes/fittings.h"
#include "content/stock/vehicle_template.h"

namespace velmora {
namespace {

using namespace stock;

constexpr RunningGear kGear{
    .length = 7.6f, .bogie_at = 2.55f, .axle_spacing = 0.92f, .color = Color::hex(0x4A403A)};
// The body ends here, half the length less what the buffers take up.
constexpr float kEnd = kGear.length / 2 - kBufferReach;
constexpr float kDeck = 0.64f;
constexpr float kHopperFloor = 0.86f;
constexpr float kSide = 0.68f;

/// One quarter of a wagon, with x and z positive. The others are its mirror images.
using Quarter = void (*)(MeshBuilder&, Color, Detail);

/// A plate on the left side, at `x`.
void addPlate(MeshBuilder& mesh, float x, Vec2 low, Vec2 high, Color color) {
    // The corners `low` and `high` hold z first and then y.
    mesh.quad({x, low.y, low.x}, {x, high.y, low.x}, {x, high.y, high.x}, {x, low.y, high.x},
              color);
}

void addPosts(MeshBuilder& mesh, int count, float from_y, float to_y, Color color) {
    for (int i = 0; i < count; ++i) {
        // The first post stands half a pitch from the middle, so the spacing stays even across the
        // mirror line, and the last stands at kEnd - 0.05. Five posts fall at 1/9, 3/9, 5/9, 7/9
        // and 9/9 of that length.
        const float z = (i + 0.5f) * (kEnd - 0.05f) / (count - 0.5f);
        mesh.cone({kSide + 0.005f, from_y, z}, {kSide + 0.005f, to_y, z}, 0.05f, 0.04f, 4,
                  {.color = color, .capped = false});
    }
}

/// The side and the end of an open box.
void addWalls(MeshBuilder& mesh, float from_y, float to_y, Color color, Detail detail) {
    // An open line along the side from its middle, round the corner and to the middle of the end.
    // The mirrored quarters complete the ring.
    const auto corner = [](float y, float out) {
        return std::vector<Vec3>{
            {kSide + out, y, 0}, {kSide + out, y, kEnd + out}, {0, y, kEnd + out}};
    };
    const auto paint = [&](int ring, int) {
        // Six lines make five strips, from the outside over the rim to the inside: 0 is the outer
        // wall, 1 to 3 are the lighter rim, and 4 is the shaded inner wall.
        return shaded(color, ring == 0 ? 1 : ring == 4 ? 0.55f : 1.15f);
    };
    mesh.loft({corner(from_y, 0), corner(to_y - 0.06f, 0), corner(to_y - 0.06f, 0.04f),
               corner(to_y, 0.04f), corner(to_y, -0.04f), corner(from_y, -0.04f)},
              {.paint = paint, .closed = false});
    if (detail == Detail::Far) return;
    // Posts start from the deck and not from `from_y`, so on a hopper they also span the space
    // below its raised floor.
    addPosts(mesh, 5, kDeck - 0.1f, to_y - 0.05f, shaded(color, 0.8f));
    addPlate(mesh, kSide + 0.008f, {2.1f, from_y + 0.12f}, {2.55f, from_y + 0.36f}, kBlack);
    // The stripe stands 0.006 further out than the black plate, so the two do not share a plane.
    addPlate(mesh, kSide + 0.014f, {2.15f, from_y + 0.26f}, {2.5f, from_y + 0.3f}, Color{});
}

void addPlanks(MeshBuilder& mesh, Detail detail) {
    const int planks = detail == Detail::Near ? 10 : 1;
    for (int i = 0; i < planks; ++i) {
        const float from = kEnd * i / planks;
        const float to = kEnd * (i + 1) / planks;
        // Slightly above the top of the frame in wagonBody, which ends at kDeck; at equal height
        // the two surfaces would flicker.
        const float y = kDeck + 0.012f;
        // The factor cycles through 0, 2 and 1, giving shades of 0.85, 0.99 and 0.92, so
        // neighbouring planks differ.
        mesh.quad({0, y, from}, {0, y, to}, {kSide - 0.05f, y, to}, {kSide - 0.05f, y, from},
                  shaded(kTimber, 0.85f + 0.07f * (i * 2 % 3)));
    }
}

void flatWagon(MeshBuilder& mesh, Color color, Detail detail) {
    addPlanks(mesh, detail);
    // With its mirror image this makes a side beam that is deepest over the middle 2 units and
    // tapers to nothing at 1.7 on either side.
    mesh.polygon({{kSide, 0.5f, 0}, {kSide, 0.3f, 0}, {kSide, 0.3f, 1}, {kSide, 0.5f, 1.7f}},
                 kRight, color);
    if (detail == Detail::Far) return;
    addPosts(mesh, 4, 0.5f, kDeck + 0.1f, kWarning);
    mesh.block({0, kDeck, kEnd - 0.04f}, {kSide, kDeck + 0.18f, kEnd}, color);
}

void stakeWagon(MeshBuilder& mesh, Color color, Detail detail) {
    addPlanks(mesh, detail);
    mesh.block({0, kDeck, kEnd - 0.07f}, {kSide, 1.75f, kEnd}, color);
    // Far keeps two posts to a quarter, where addWalls and flatWagon drop theirs, since the stakes
    // shape this wagon's outline.
    addPosts(mesh, detail == Detail::Far ? 2 : 5, 0.5f, 1.75f, shaded(color, 1.15f));
    if (detail != Detail::Near) return;
    addRail(mesh, {{0.55f, 0.5f, 1.7f}, {0.55f, 0.24f, 0.7f}, {0.55f, 0.24f, 0}}, 0.02f,
            kUnderframe);
    for (const float y : {1.0f, 1.35f, 1.7f}) {
        mesh.block({0, y - 0.03f, kEnd}, {kSide, y + 0.03f, kEnd + 0.03f}, shaded(color, 0.75f));
    }
}

void openWagon(MeshBuilder& mesh, Color color, Detail detail) {
    addWalls(mesh, kDeck, 1.42f, color, detail);
}

void hopperWagon(MeshBuilder& mesh, Color color, Detail detail) {
    addWalls(mesh, kHopperFloor, 1.66f, color, detail);
    mesh.block({0, kDeck, 0}, {kSide - 0.1f, kHopperFloor, kEnd - 0.1f}, kBlack);
    // Half of a rectangle about z = 0.85, from the middle line out to `x`. Mirroring gives the
    // wagon two funnels, one towards each end, which narrow from the hopper's floor down to 0.16.
    const auto ring = [](float y, float x, float reach) {
        return std::vector<Vec3>{{0, y, 0.85f - reach},
                                 {x, y, 0.85f - reach},
                                 {x, y, 0.85f + reach},
                                 {0, y, 0.85f + reach}};
    };
    mesh.loft({ring(0.16f, 0.5f, 0.25f), ring(kHopperFloor, kHalfWidth + 0.04f, 0.8f)},
              {.color = shaded(color, 0.85f), .capped = detail == Detail::Near});
    if (detail != Detail::Far) addPlate(mesh, kSide + 0.008f, {0, 1.36f}, {kEnd, 1.48f}, kWarning);
}

struct Build {
    Quarter quarter;
    /// Where the payload stands.
    float floor;
};

// `floor` must match the surface that the quarter draws, because the payload is placed by it.
constexpr std::pair<std::string_view, Build> kBuilds[] = {{"flat", {flatWagon, kDeck}},
                                                          {"stake", {stakeWagon, kDeck}},
                                                          {"open", {openWagon, kDeck}},
                                                          {"hopper", {hopperWagon, kHopperFloor}}};

MeshBuilder wagonBody(const Build& build, Color color, Detail detail) {
    MeshBuilder mesh = kGear.frames(detail);
    mesh.block({-kSide, 0.49f, -kEnd}, {kSide, kDeck, kEnd}, shaded(color, 0.8f));
    if (detail != Detail::Far)
        mesh.cylinder({0.2f, 0.37f, -0.5f}, {0.2f, 0.37f, 0.5f}, 0.12f, 6, kUnderframe);
    for (const float side : kBothWays) {
        for (const float end : kBothWays) {
            // The mirror acts on `mesh` while this variable lives, so it has to cover the quarter
            // and the corner step alike.
            const auto mirror = mesh.at(placed({}, kNoRotation, {side, 1, end}));
            build.quarter(mesh, color, detail);
            if (detail != Detail::Near) continue;
            addRail(mesh,
                    {{kSide, 0.5f, kEnd - 0.25f},
                     {kSide, 0.3f, kEnd - 0.25f},
                     {kSide, 0.3f, kEnd - 0.05f},
                     {kSide, 0.5f, kEnd - 0.05f}},
                    0.012f, kWarning);
        }
    }
    return mesh;
}

}  // namespace

void addWagonSet(TemplateNode& set, const Description& file, ModelShelf& shelf) {
    const Description entry = file["wagon"];
    entry.allowOnly({"build", "color"});
    const Build build = entry["build"].choice(kBuilds);
    // One share of 100, for the one wagon added below. A second kind of wagon would need a share
    // of its own.
    set.add("TrainConfigurationData",
            {{"percentage", std::array{100}}, {"typeTrain", TrainType::goods}});

    TemplateNode& wagon = set.addChild("wagon");
    TemplateNode& shell = wagon.addChild("exterior");
    // bind_front keeps copies of the build and the colour, so the function does not depend on
    // these locals.
    shelf.showByDistance(shell, "wagon",
                         std::bind_front(wagonBody, build, entry.get<Color>("color")),
                         ModelShelf::matt());
    addWheelSets(shell, kGear, shelf);
    makeVehicle(wagon, shell, CoachModel::Freight, kGear, file.get<float>("weight"));
    wagon.addChild("LoadPoint").place({0, build.floor, 0});
    // The one view of the passenger category rides on the load.
    const Vec3 eye{0.5f, build.floor + 1.62f, kEnd - 0.4f};
    addViewpoints(wagon.addChild("interior").addChild("passengerAngles"), CameraCategory::Passenger,
                  {{CameraPermitType::CargoTop, eye, eye + Vec3(-0.1f, 0, -1)}});
}

}  // namespace velmora
