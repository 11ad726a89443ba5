/*
 * Assembles the larger sights of a route from turned profiles, boxes and the buildings' own
 * `house` and `cityBlock`. Pieces are laid out by hand in one frame per landmark, so positions
 * depend on the sizes of their neighbours. Tanks, towers and walls start below ground level to
 * cope with slopes. Where dice are passed in, they vary details such as lit windows and crates,
 * while the main layout stays fixed.
 */
#include "content/routes/scenery/models/landmarks.h"

#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

constexpr Color kWhite = Color::hex(0xF4F2EC);
constexpr Color kRed = Color::hex(0xC8402F);
constexpr Color kMetal = Color::hex(0xB8BEC4);
constexpr Color kSlate = Color::hex(0x566070);
constexpr Color kCastleStone = Color::hex(0xB9B09C);
constexpr float kRounded = 40;

void addTank(MeshBuilder& mesh, Vec3 foot, float radius, float height, Color color) {
    // The placement holds while `scope` lives, so it must be a named variable that outlasts the
    // drawing.
    const auto scope = mesh.at(placed(foot));
    // The outline ends on the axis, which closes the top as a low cone: radius 1.5 and height 7
    // peak at 7.75. The open bottom is hidden below ground.
    mesh.lathe({{radius, -kFoundationDepth}, {radius, height}, {0, height + radius * 0.5f}}, 10,
               {.color = color, .smooth_below = kRounded, .capped = false});
}

/// A round, tapering tower in bands of two colours.
void addBandedTower(MeshBuilder& mesh, Vec3 foot, Vec2 radii, float height, int bands, Color first,
                    Color second) {
    Outline profile;
    for (int band = 0; band <= bands; ++band) {
        // Bands are measured from the foundations, not from the ground. Five bands on a height of
        // 17 are 3.9 long, so the lowest shows only 1.4 above level ground. `bands` must be at
        // least 1, as it is divided by; an odd count starts and ends with `first`.
        const float share = static_cast<float>(band) / bands;
        profile.emplace_back(lerp(radii.x, radii.y, share), lerp(-kFoundationDepth, height, share));
    }
    const auto scope = mesh.at(placed(foot));
    mesh.lathe(profile, 10,
               {.color = first,
                .paint = [&](int band, int) { return band % 2 == 0 ? first : second; },
                .smooth_below = kRounded});
}

void addCastleTower(MeshBuilder& mesh, Vec3 foot, float radius, float height) {
    const auto scope = mesh.at(placed(foot));
    const Outline profile{{radius * 1.15f, -8},        {radius, height - 1.6f},
                          {radius * 1.2f, height - 1}, {radius * 1.2f, height},
                          {radius * 1.35f, height},    {0, height + radius * 2.6f}};
    // Rings are the stretches between outline points: 0 to 2 are shaft, flare and parapet, 3 is
    // the ledge under the roof and 4 the roof itself. A point added to the outline would shift
    // where red begins.
    mesh.lathe(profile, 10,
               {.paint = [](int ring, int) { return ring >= 3 ? kRed : kCastleStone; },
                .smooth_below = kRounded,
                .capped = false});
    for (const float heading : {0.0f, 108.0f, 252.0f}) {
        const auto turn = mesh.at(placed(Vec3(0), heading));
        // The shaft tapers, so at this height it is a little wider than `radius`, about 1.016
        // times for a tower 9 high. The factor 1.04 keeps the window in front of it.
        addPanel(mesh, {0, height - 3.2f, -radius * 1.04f}, {0.45f, 1}, windowColor(true));
    }
}

}  // namespace

Parts farmstead(Landscape landscape, Dice& dice) {
    Parts parts;
    HouseStyle home = localStyle(landscape, 0, dice);
    home.size.x = 7;
    home.storeys = 2;
    parts.append(house(home, dice), placed({-7, 0, -3}));
    const HouseStyle barn{.size = {11, 6},
                          .wall = Color::hex(0x9E4434),
                          .roof = kSlate,
                          .pitch = 0.65f,
                          .overhang = 0.4f,
                          .windows = false,
                          .chimney = false};
    parts.append(house(barn, dice), placed({6, 0, 2}, 90));
    // The barn door is placed in the farm's frame, not the barn's. Turned by 90 degrees, the barn
    // is 11 long along z around 2, so its end is at -3.5 and the door lies 0.05 in front. Move the
    // two together.
    addPanel(parts[Layer::solid], {6, 1, -3.55f}, {2.8f, 2.8f}, Color::hex(0xE9E2D2));
    const HouseStyle shed{.size = {8, 4},
                          .storeys = 1,
                          .wall = Color::hex(0x7A6248),
                          .roof = kMetal,
                          .pitch = 0.35f,
                          .windows = false,
                          .chimney = false};
    parts.append(house(shed, dice), placed({-4, 0, 7}));
    addTank(parts[Layer::solid], {11.5f, 0, -1}, 1.5f, 7, kMetal);
    addTank(parts[Layer::solid], {11.5f, 0, 2.5f}, 1.3f, 5.5f, kMetal);
    return parts;
}

Parts factory(Dice& dice) {
    constexpr float kBay = 5;
    constexpr float kEaves = 4;
    constexpr int kBays = 6;
    constexpr Color kBrick = Color::hex(0xA8624E);
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    addWalls(mesh, {kBay * kBays, 16}, kEaves, kBrick);
    for (int bay = 0; bay < kBays; ++bay) {
        // Centres the six bays: they start at -15, -10 and so on up to 10, and cover the 30 of the
        // hall.
        const float x = kBay * (bay - kBays / 2.0f);
        // The section is a right triangle whose side 1 is the upright edge from the second point
        // to the third. Glazing just that side gives a sawtooth roof with skylights.
        mesh.prism({{x, kEaves}, {x + kBay, kEaves}, {x + kBay, kEaves + 2}}, -8, 8,
                   {.color = kBrick,
                    .paint = [](int, int side) { return side == 1 ? windowColor(true) : kSlate; }});
        addPanel(mesh, {x + kBay / 2, 2.2f, -8.05f}, {3, 1.8f}, windowColor(bay % 3 != 1));
    }
    addBandedTower(mesh, {19, 0, 3}, {1.4f, 0.8f}, 24, 7, kRed, kWhite);
    for (const float z : {-5.0f, 3.0f}) addTank(mesh, {26, 0, z}, 3.2f, 6, kMetal);
    parts.append(cityBlock({10, 8}, 4, 0, dice), placed({-23, 0, -3}));
    constexpr std::array kCrates{0x2F6DA8u, 0xD98A2Bu, 0x3F8A5Cu, 0xB8402Fu};
    for (float x = -12; x < 12; x += 3.6f) {
        // Stacks are one or two crates high, 1.3 or 2.6. The step of 3.6 leaves gaps of 0.4
        // between lengths of 3.2.
        const float height = 1.3f * static_cast<float>(1 + dice.below(2));
        mesh.block({x, -1, -13}, {x + 3.2f, height, -11.7f}, Color::hex(dice.pick(kCrates)));
    }
    return parts;
}

Parts castle(Dice& dice) {
    constexpr float kHalf = 11;
    constexpr float kWall = 5;
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    for (int side = 0; side < 4; ++side) {
        // A quarter turn per pass brings the same wall and corner tower round the yard. The turn
        // ends with the pass, so the angles do not add up.
        const auto turn = mesh.at(placed(Vec3(0), 90.0f * side));
        mesh.block({-kHalf, -8, -kHalf - 0.6f}, {kHalf, kWall, -kHalf + 0.6f}, kCastleStone);
        // Battlements 1 wide at a step of 2 leave equal gaps: nine of them, from -8 to 8, clear of
        // the corner towers.
        for (float x = 3 - kHalf; x < kHalf - 2; x += 2)
            mesh.box({x, kWall + 0.35f, -kHalf}, {1, 0.7f, 1.2f}, kCastleStone);
        addCastleTower(mesh, {kHalf, 0, -kHalf}, 2.3f, 9.0f + side % 2);
    }
    addPanel(mesh, {0, 1, -kHalf - 0.7f}, {2.6f, 4}, Color::hex(0x4A3526));
    parts.append(house({.size = {11, 8},
                        .storeys = 8,
                        .wall = shaded(kCastleStone, 1.12f),
                        .roof = kRed,
                        .pitch = 1.3f,
                        .hip = 3,
                        .chimney = false},
                       dice),
                 placed({0, 0, 2}));
    // Overtops the keep beside it, whose eight storeys put the eaves at 12.15 and the ridge at
    // 17.35.
    addCastleTower(mesh, {-6, 0, -2}, 2, 19);
    return parts;
}

Parts lighthouse(Dice& dice) {
    constexpr float kHeight = 17;
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    addBandedTower(mesh, Vec3(0), {2.5f, 1.4f}, kHeight, 5, kWhite, kRed);
    // Gallery, lamp and roof are stacked without gaps: 17 to 17.5, up to 19.2, up to 20.5. A
    // change to one height must be carried into the next. The lamp is in the `lights` layer, which
    // is unlit and has no range limit.
    mesh.cylinder(kUp * kHeight, kUp * (kHeight + 0.5f), 2.1f, 10, kSlate);
    parts[Layer::lights].cylinder(kUp * (kHeight + 0.5f), kUp * (kHeight + 2.2f), 1.1f, 10,
                                  Color::hex(0xFFF0B8));
    mesh.cone(kUp * (kHeight + 2.2f), kUp * (kHeight + 3.5f), 1.5f, 0, 10, {.color = kRed});
    parts.append(house({.size = {6, 4}, .storeys = 1, .wall = kWhite, .roof = kRed}, dice),
                 placed({5, 0, -1}));
    return parts;
}

Parts turbineTower() {
    Parts parts;
    // A single band in one colour turns the banded tower into a plain tapering mast.
    addBandedTower(parts[Layer::solid], Vec3(0), {0.95f, 0.45f}, kTurbineHubHeight, 1, kWhite,
                   kWhite);
    parts[Layer::solid].box({0, kTurbineHubHeight, 0.4f}, {1.3f, 1.3f, 3.2f}, kWhite);
    return parts;
}

Parts harbourCrane() {
    constexpr Color kPaint = Color::hex(0xE2A62E);
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    for (const float x : {-1.0f, 1.0f}) {
        // The legs lean inward from 2 to 0.8 and end at 7, which is the underside of the cabin.
        for (const float z : {-1.0f, 1.0f})
            mesh.beam({2 * x, -0.2f, 2 * z}, {0.8f * x, 7, 0.8f * z}, {0.35f, 0.35f}, kPaint);
    }
    mesh.box({0, 8, 0.6f}, {2.4f, 2, 4}, kPaint);
    addPanel(mesh, {0, 8.2f, -1.45f}, {1.8f, 0.9f}, windowColor(true));
    // Jib, stay and hoist rope share this point, so moving it keeps them joined. The rope hangs 7
    // down from it and ends at 10.
    const Vec3 tip(0, 17, -10);
    mesh.beam({0, 8.5f, -1}, tip, {0.5f, 0.6f}, kPaint);
    mesh.beam({0, 9, 1.5f}, {0, 13, 1}, {0.3f, 0.3f}, kPaint);
    addRod(mesh, {0, 13, 1}, tip, 0.07f, kSlate);
    addRod(mesh, tip, tip - kUp * 7.0f, 0.06f, kSlate);
    return parts;
}

}  // namespace velmora
