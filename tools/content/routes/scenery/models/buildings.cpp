/*
 * Builds houses, city blocks and churches as `Parts`, with their triangles sorted into layers. A
 * `HouseStyle`, made by `localStyle` or by the caller, goes to `house`, which raises the walls,
 * sets the roof on them and then adds openings through `forEachWall`. City blocks use the same
 * wall helper but get bands of glass, and a church is a windowless house with its own windows and
 * a tower. The shell goes into the `solid` layer, which has no range limit, while finer pieces go
 * into layers that end at a distance.
 */
#include "content/routes/scenery/models/buildings.h"

namespace velmora {

namespace {

// The least spacing of columns on a wall wide enough for one; the actual spacing stretches to fill
// the width.
constexpr float kWindowPitch = 1.45f;
constexpr Vec2 kWindow{0.6f, 0.74f};
/// Panels stand this far off their wall, or they would flicker from afar.
constexpr float kRelief = 0.04f;
constexpr Color kWhite = Color::hex(0xF6F3EA);

struct Vernacular {
    std::vector<std::uint32_t> walls;
    std::vector<std::uint32_t> roofs;
};

/// In the order of `Landscape`.
const std::array<Vernacular, 3> kVernaculars{{
    {{0xFAEDD0, 0xFFF8EA, 0xC47E64, 0xF4DCA4, 0xF0E8D6, 0xD89A74, 0xFFFFFA},
     {0xB2543A, 0x9C4632, 0x5E646E, 0xC0694A, 0x70503F}},
    {{0xF7F4EC, 0xF7F4EC, 0x9FC6DA, 0xF2D47E, 0xE9A796, 0xB5D6BE, 0xB8473A},
     {0x56606C, 0xCB6A44, 0x6C7784, 0xCB6A44}},
    {{0xF3EFE4, 0xEADFC8, 0xF0DDB4, 0xDAD6CE}, {0x7A746E, 0xA8503A, 0x66707A, 0x8A5A42, 0xA8503A}},
}};
constexpr std::array kDoors{0x2F5D8Au, 0x9C2F2Au, 0x2F6B4Au, 0x4A3526u};
constexpr std::array kCityWalls{0xF2E6CEu, 0xD39572u, 0xF0D49Cu, 0xBE7E64u,
                                0xFAF4E6u, 0xB8CADAu, 0xF4F4F0u, 0xE2D2B8u};

/// Calls `draw(wall, width, side)` for each wall of a box, to add what is on it around z = 0.
void forEachWall(Parts& parts, Vec2 size, const std::function<void(Parts&, float, int)>& draw) {
    // A wall is drawn facing -z, pushed out by half the box's depth and then turned. For a box of
    // 6 by 4, sides 0 and 2 are 6 wide and 2 from the middle, sides 1 and 3 are 4 wide and 3 from
    // it. Reversing the two placements would push all four the same way.
    for (int side = 0; side < 4; ++side) {
        Parts wall;
        draw(wall, size[side % 2], side);
        parts.append(wall, placed(Vec3(0), 90.0f * side) * placed({0, 0, -size[1 - side % 2] / 2}));
    }
}

void addOpenings(Parts& wall, float width, bool is_front, const HouseStyle& style, Dice& dice) {
    // A front 4.4 wide gets three columns at -1.47, 0 and 1.47, with the door in the middle one.
    // An even count puts the door just right of the middle: with four columns on a width of 6 it
    // stands at 0.75.
    const int columns = std::max(static_cast<int>(width / kWindowPitch), 1);
    for (int storey = 0; storey < style.storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            const float x = width * ((column + 0.5f) / columns - 0.5f);
            if (is_front && storey == 0 && column == columns / 2) {
                addPanel(wall[Layer::facades], {x, 0.45f, -kRelief}, {0.62f, 1.4f},
                         Color::hex(dice.pick(kDoors)));
                continue;
            }
            const float y = storey * kStoreyHeight + 0.85f;
            // Some of the lit ones stay with the shell, so that a town twinkles from afar.
            const bool lit = dice.chance(style.lit);
            // Only a lit window in the first column goes into the shell, which caps the extra
            // triangles that remain in view at any distance.
            addPanel(wall[lit && column == 0 ? Layer::solid : Layer::facades], {x, y, -kRelief},
                     kWindow, windowColor(lit));
            // The frame lies behind the pane and is larger, so it shows as a border of 0.075; the
            // bar below lies in front of the pane. The three depths of 0.02, 0.04 and 0.06 must
            // stay distinct.
            addPanel(wall[Layer::trim], {x, y - 0.01f, -kRelief / 2}, kWindow + 0.15f, kWhite);
            addPanel(wall[Layer::trim], {x, y, -1.5f * kRelief}, {0.05f, kWindow.y}, kWhite);
        }
    }
}

void addRoof(Parts& parts, const HouseStyle& style, float eaves) {
    MeshBuilder& mesh = parts[Layer::solid];
    MeshBuilder& extras = parts[Layer::facades];
    const Vec2 wall = style.size / 2.0f;
    const Vec2 edge = wall + style.overhang;
    const float ridge = eaves + wall.y * style.pitch;
    // Lowering the edge by the overhang's share of the pitch makes a gabled slope pass exactly
    // through the top of the wall. For a depth of 4, a pitch of 0.8, an overhang of 0.25 and eaves
    // at 3.15, the ridge is at 4.75 and the edge at 2.95. A hipped roof keeps its edge level with
    // the eaves.
    const float drip = eaves - (style.hip > 0 ? 0 : style.overhang * style.pitch);
    // Half the ridge's length. The lower limit keeps the long slopes four-sided when the hips
    // would meet or cross.
    const float reach = std::max(edge.x - style.hip, 0.01f);
    for (const float side : {-1.0f, 1.0f}) {
        const std::vector<Vec3> slope{{-edge.x, drip, side * edge.y},
                                      {edge.x, drip, side * edge.y},
                                      {reach, ridge, 0},
                                      {-reach, ridge, 0}};
        mesh.polygon(slope, kUp, style.roof);
        if (style.hip > 0) {
            mesh.polygon({{side * edge.x, drip, -edge.y},
                          {side * edge.x, drip, edge.y},
                          {side * reach, ridge, 0}},
                         kUp, style.roof);
        } else {
            extras.polygon(slope, -kUp, shaded(style.roof, 0.7f));
            // Mirroring both x and z turns the triangle by half a turn instead of reflecting it,
            // so its winding faces outward at either end.
            const auto gable = [&](float y, float z) {
                return ModelVertex{{side * wall.x, y, side * z},
                                   wallNormal(side * kRight),
                                   style.timber.value_or(style.wall)};
            };
            mesh.triangle(gable(eaves, -wall.y), gable(ridge, 0), gable(eaves, wall.y));
        }
    }
    // A hipped roof has a level edge, so one flat sheet closes it from below, where gables need an
    // underside for each slope.
    if (style.hip > 0)
        extras.quad({-edge.x, drip, -edge.y}, {edge.x, drip, -edge.y}, {edge.x, drip, edge.y},
                    {-edge.x, drip, edge.y}, kWhite);
    if (style.chimney)
        addPost(extras, {reach * 0.55f, ridge - 0.7f, 0.3f}, 1.2f, 0.42f, Color::hex(0x8F5A48));
}

void addBand(MeshBuilder& mesh, Vec2 size, Vec2 heights, Color bottom, Color top) {
    const Vec2 half = size / 2.0f;
    const std::array<Vec2, 4> corners{-half, Vec2(half.x, -half.y), half, Vec2(-half.x, half.y)};
    for (std::size_t side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        // The corners run round the box so that this points outward: the first edge goes along +x
        // at the front and yields -z. Reordering them would turn the walls inside out.
        const Vec3 normal = wallNormal({to.y - from.y, 0, from.x - to.x});
        const auto vertex = [&](Vec2 at, int level) {
            return ModelVertex{{at.x, heights[level], at.y}, normal, level == 0 ? bottom : top};
        };
        mesh.triangle(vertex(from, 0), vertex(from, 1), vertex(to, 1));
        mesh.triangle(vertex(from, 0), vertex(to, 1), vertex(to, 0));
    }
}

/// Bands of glass with piers in front of them: far fewer triangles than a panel for each window.
void addWindowGrid(Parts& parts, float width, int storeys, Color wall, Vec2 glazing, Dice& dice) {
    const int columns = std::max(static_cast<int>(width / kWindowPitch), 2);
    // Leaves a margin of 0.2 at either end. A wall 6 wide gets four columns of 1.4, with edges
    // from -2.8 to 2.8.
    const float pitch = (width - 0.4f) / columns;
    const auto edge = [&](int column) { return pitch * (column - columns / 2.0f); };
    for (int storey = 0; storey < storeys; ++storey) {
        bool lit = dice.chance(0.25f);
        for (int column = 0; column < columns; lit = !lit) {
            // Lit and dark runs alternate, lit ones 1 to 3 columns long and dark ones 1 to 14. The
            // 1 added here guarantees progress, and the limit keeps the last run on the wall.
            const int next = std::min(column + 1 + dice.below(lit ? 3 : 14), columns);
            const Vec3 center((edge(column) + edge(next)) / 2, (storey + 0.55f) * kStoreyHeight,
                              -2 * kRelief);
            addPanel(parts[Layer::solid], center,
                     {edge(next) - edge(column), glazing.y * kStoreyHeight}, windowColor(lit));
            column = next;
        }
    }
    const float height = storeys * kStoreyHeight;
    // Piers cover the inner column edges and stand in front of the glass, 0.16 off the wall
    // against 0.08. `glazing.x` is the share of a column left open: at 0.55 and a pitch of 1.4 a
    // pier is 0.63 wide. They end with the `facades` layer, leaving plain bands from afar.
    for (int column = 1; column < columns; ++column) {
        addPanel(parts[Layer::facades], {edge(column), height / 2, -4 * kRelief},
                 {pitch * (1 - glazing.x), height}, shaded(wall, 0.96f));
    }
}

}  // namespace

void addWalls(MeshBuilder& mesh, Vec2 size, float height, Color color) {
    addBand(mesh, size, {-kFoundationDepth, height}, shaded(color, 0.8f), color);
}

void addSpire(MeshBuilder& mesh, Vec3 foot, float width, float height, Color color) {
    // A cone with four sides is a pyramid, and its radius reaches the corners of the square, hence
    // the root of two: a width of 3.8 needs a radius of about 2.69.
    mesh.cone(foot, foot + kUp * height, width / std::sqrt(2.0f), 0, 4, {.color = color});
}

HouseStyle localStyle(Landscape landscape, int number, Dice& dice) {
    constexpr std::array kTimbers{0xA87442u, 0x86593Au, 0xC08E54u};
    const Vernacular& vernacular = kVernaculars.at(static_cast<std::size_t>(landscape));
    HouseStyle style;
    style.size = {dice.between(4.4f, 6.6f), dice.between(3.6f, 4.5f)};
    style.storeys = dice.chance(0.3f) ? 1 : 2;
    // Walls and roofs wrap separately, so their pairing shifts: with seven walls and five roofs,
    // number 7 takes wall 0 and roof 2, and a pairing of entries returns after 35.
    style.wall = Color::hex(vernacular.walls[number % vernacular.walls.size()]);
    style.roof = Color::hex(vernacular.roofs[number % vernacular.roofs.size()]);
    style.pitch = dice.between(0.7f, 1);
    if (landscape == Landscape::mountain) {
        style.size.y += 1;
        style.storeys = 2;
        style.pitch = 0.48f;
        style.overhang = 0.65f;
        style.timber = Color::hex(dice.pick(kTimbers));
    } else if (dice.chance(0.3f)) {
        // Half the depth makes the hipped ends rise at exactly `pitch`, close to the slope of the
        // long sides.
        style.hip = style.size.y / 2;
    }
    return style;
}

Parts house(const HouseStyle& style, Dice& dice) {
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    const float eaves = style.storeys * kStoreyHeight + 0.15f;
    // With timber, the plain wall stops at the first storey and the boards carry on to the eaves.
    // Two storeys put the eaves at 3.15, so the boards run from 1.5 to 3.15; a single storey would
    // leave a strip of 0.15.
    addWalls(mesh, style.size, style.timber ? kStoreyHeight : eaves, style.wall);
    if (style.timber) {
        addBand(mesh, style.size, {kStoreyHeight, eaves}, shaded(*style.timber, 0.85f),
                *style.timber);
        parts[Layer::trim].box({0, kStoreyHeight + 0.2f, -style.size.y / 2 - 0.25f},
                               {style.size.x * 0.8f, 0.42f, 0.5f}, shaded(*style.timber, 1.25f));
    }
    addRoof(parts, style, eaves);
    if (style.windows) {
        forEachWall(parts, style.size, [&](Parts& wall, float width, int side) {
            // Side walls spread their windows over three quarters of the width, which keeps them
            // away from the corners, and only side 0 gets a door.
            addOpenings(wall, side % 2 == 0 ? width : width * 0.75f, side == 0, style, dice);
        });
    }
    return parts;
}

Parts cityBlock(Vec2 size, int storeys, int number, Dice& dice) {
    constexpr int kLowestTower = 9;
    const Color color = Color::hex(kCityWalls[number % kCityWalls.size()]);
    const float height = storeys * kStoreyHeight + 0.5f;
    const Vec2 glazing = storeys >= kLowestTower ? Vec2(0.86f, 0.66f) : Vec2(0.55f, 0.52f);
    Parts parts;
    MeshBuilder& mesh = parts[Layer::solid];
    addWalls(mesh, size, height, color);
    mesh.box({0, height, 0}, {size.x + 0.4f, 0.3f, size.y + 0.4f}, Color::hex(0x8C8F94));
    // With a width of 0.3 and a shift of at most 0.2 of the block's, the box ends within 0.35 of
    // the middle and so stays on the roof.
    const float plant_x = dice.between(-0.2f, 0.2f) * size.x;
    parts[Layer::facades].box({plant_x, height + 0.6f, 0}, {size.x * 0.3f, 1, size.y * 0.4f},
                              shaded(color, 0.9f));
    forEachWall(parts, size, [&](Parts& wall, float width, int) {
        addWindowGrid(wall, width, storeys, color, glazing, dice);
    });
    return parts;
}

Parts church(Landscape landscape, Dice& dice) {
    constexpr float kTower = 3.4f;
    constexpr float kTowerHeight = 11;
    const Color wall = landscape == Landscape::lowland ? Color::hex(0xCBBFA6) : kWhite;
    const Color roof = Color::hex(landscape == Landscape::mountain ? 0x9A4030 : 0x5F8F80);
    Parts parts = house({.size = {11, 5.4f},
                         .storeys = 3,
                         .wall = wall,
                         .roof = Color::hex(0x5E646E),
                         .pitch = 1.1f,
                         .windows = false,
                         .chimney = false},
                        dice);
    // The size must repeat the nave's, or the windows would float or sink into the wall. The loop
    // gives four windows on a wall 11 wide and two on one 5.4 wide.
    forEachWall(parts, {11, 5.4f}, [](Parts& side, float width, int) {
        for (float x = 2 - width / 2; x < width / 2 - 1; x += 2.2f)
            addPanel(side[Layer::solid], {x, 2.5f, -kRelief}, {0.7f, 2.2f}, windowColor(true));
    });
    // Built around its own origin because `forEachWall` works there, then moved. At -6.5 it spans
    // -8.2 to -4.8 and so cuts into the nave, whose end is at -5.5, leaving no gap.
    Parts tower;
    addWalls(tower[Layer::solid], Vec2(kTower), kTowerHeight, wall);
    addSpire(tower[Layer::solid], kUp * kTowerHeight, kTower + 0.4f, 8, roof);
    forEachWall(tower, Vec2(kTower), [](Parts& side, float, int) {
        addPanel(side[Layer::solid], {0, 9.5f, -kRelief}, {0.9f, 1.6f}, Color::hex(0x3A342E));
        addDisc(side[Layer::solid], {0, 7.2f, -kRelief}, 0.65f, Color::hex(0xE8C860, 0));
    });
    parts.append(tower, placed({-6.5f, 0, 0}));
    return parts;
}

}  // namespace velmora
