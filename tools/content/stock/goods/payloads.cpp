/*
 * Models the loads that goods wagons carry, each from a few primitives and at three levels of
 * detail. addPayload reads the shape's name and colours, and for each detail asked for it hands a
 * fresh Load to the function that kShapes gives for the name. That function adds to the Load's
 * mesh, drawing colours and small irregularities from its dice. As the dice start alike in each
 * Load, a shape that draws in the same order at two details looks the same in both.
 */
#include "content/stock/goods/payloads.h"

#include "content/kit/noise.h"
#include "content/stock/shapes/fittings.h"
#include "content/stock/shapes/hull.h"
#include "content/stock/shapes/marks.h"

namespace velmora {
namespace {

using namespace stock;
using View = Stencil::View;

// The room that every wagon has.
constexpr float kHalfBreadth = 0.61f;
// The shapes stay within this along z. Containers, for instance, end at 1.7 + 1.62 = 3.32, and the
// end posts of the car decks at 3.35 + 0.035 = 3.385.
constexpr float kHalfLength = 3.4f;

struct Load {
    std::vector<Color> colors;
    Detail detail;
    MeshBuilder mesh;
    Dice dice{"load"};

    // Colours repeat when a shape needs more than there are: with two, index 5 gives colors[1].
    // The list must not be empty, which addPayload checks.
    Color color(std::size_t index) const { return colors[index % colors.size()]; }
    bool near() const { return detail == Detail::Near; }
};

// One line from the floor on one side, over the load and down to the floor on the other.
// `top_reach` is half the width of the flat part on top. Straps are left out except at Near.
void addStrap(Load& load, float z, float shoulder, float top, float top_reach) {
    if (!load.near()) return;
    addRail(load.mesh,
            {{-kHalfBreadth, 0, z},
             {-kHalfBreadth, shoulder, z},
             {-top_reach, top, z},
             {top_reach, top, z},
             {kHalfBreadth, shoulder, z},
             {kHalfBreadth, 0, z}},
            0.016f, Color::hex(0xE8792B));
}

// Three stacks with rows of 4, 3, 4 and 3 logs. Centres lie at (2i + 1 - count) radii, so x is
// -0.45, -0.15, 0.15 and 0.45 in a full row and -0.3, 0 and 0.3 in the next, which rests in the
// gaps. The rise of 1.74 radii is about the square root of 3, the height between rows of touching
// circles.
void logs(Load& load) {
    constexpr float kRadius = 0.15f;
    constexpr Color kCutEnd = Color::hex(0xE0BE88);
    for (const float z : {-2.27f, 0.0f, 2.27f}) {
        if (load.detail == Detail::Far) {
            load.mesh.box({0, 0.52f, z}, {1.15f, 1.04f, 2.05f}, load.color(0));
            continue;
        }
        for (int row = 0; row < 4; ++row) {
            const int count = 4 - row % 2;
            for (int i = 0; i < count; ++i) {
                // Both draws come before hidden logs are skipped. Moving them below that test
                // would give the logs other shifts and colours at Middle than at Near.
                const float shift = load.dice.between(-0.07f, 0.07f);
                const Color bark = load.dice.pick(load.colors);
                const Vec3 middle{(2 * i + 1 - count) * kRadius, kRadius * (1 + 1.74f * row),
                                  z + shift};
                // Inner logs below the top row show just their ends. Near draws them with an alpha
                // of 0 for the bark, and Middle leaves them out.
                const bool hidden = row < 3 && i > 0 && i < count - 1;
                if (hidden && !load.near()) continue;
                const auto paint = [&](int, int) { return bark.withAlpha(hidden ? 0 : 1); };
                load.mesh.cone(
                    middle - kForward, middle + kForward, kRadius * 1.06f, kRadius,
                    load.near() ? 7 : 4,
                    {.color = shaded(kCutEnd, 1 + shift), .paint = paint, .smooth_below = 95});
            }
        }
        // A dark core behind the gaps between the logs. It ends 0.9 from the stack's middle, short
        // of the cut ends, which come no nearer than 1 - 0.07 = 0.93.
        load.mesh.box({0, 0.42f, z}, {0.9f, 0.84f, 1.8f}, shaded(load.color(0), 0.5f));
        addStrap(load, z, 0.74f, 1.09f, 0.36f);
    }
}

void containers(Load& load) {
    constexpr float kHeight = 1.22f;
    constexpr float kReach = 1.62f;
    constexpr int kRibs = 14;
    std::size_t index = 0;
    for (const float z : {-1.7f, 1.7f}) {
        const Color color = load.color(index++);
        // This moves what goes into load.mesh, not `box`. The container and its marks are
        // therefore worked out about the origin and put in place together when they are appended.
        const auto place = load.mesh.at(placed({0, 0, z}));
        MeshBuilder box;
        box.block({-kHalfBreadth, 0, -kReach}, {kHalfBreadth, kHeight, kReach}, color);
        std::vector<Mark> marks;
        for (int rib = 0; load.near() && rib < kRibs; ++rib) {
            // Spreads the ribs evenly about the middle. The first starts at -13.4 * 1.56 / 14 =
            // -1.49, and the last ends at 12.6 * 1.56 / 14 + 0.09 = 1.49.
            const float from = (2 * rib + 0.6f - kRibs) * (kReach - 0.06f) / kRibs;
            marks.push_back(
                {Mark::Kind::Trim,
                 Stencil::box(View::Sides, {from, 0.07f}, {from + 0.09f, kHeight - 0.07f}),
                 shaded(color, 0.8f)});
            marks.push_back({Mark::Kind::Trim,
                             Stencil::box(View::Roof, {from, -0.54f}, {from + 0.09f, 0.54f}),
                             shaded(color, 0.88f)});
        }
        for (const float x : {-0.42f, -0.16f, 0.0f, 0.16f, 0.42f}) {
            for (const View end : {View::Front, View::Back}) {
                marks.push_back(
                    {Mark::Kind::Trim,
                     Stencil::box(end, {x - 0.012f, 0.04f}, {x + 0.012f, kHeight - 0.04f}),
                     x == 0 ? kBlack : kSteel});
            }
        }
        // The shipping line's emblem: a sun over a wave.
        marks.push_back(
            {Mark::Kind::Trim, {View::Sides, ellipseOutline({0, 0.78f}, Vec2(0.2f), 10)}, Color{}});
        marks.push_back(
            {Mark::Kind::Trim,
             {View::Sides, {{-0.7f, 0.4f}, {0.55f, 0.4f}, {0.7f, 0.52f}, {-0.55f, 0.52f}}},
             Color{}});
        load.mesh.append(box);
        load.mesh.append(paintMarks(box, marks, load.detail));
    }
}

void pipes(Load& load) {
    constexpr float kRadius = 0.2f;
    constexpr float kReach = kHalfLength - 0.1f;
    const int sides = load.near() ? 10 : load.detail == Detail::Middle ? 6 : 4;
    // Rows of 3, 2 and 3 pipes, nested as the logs are. The lowest centre is at 1.2 radii, 0.24,
    // which leaves 0.04 between the pipes and the floor.
    for (int row = 0; row < 3; ++row) {
        const int count = 3 - row % 2;
        for (int i = 0; i < count; ++i) {
            const Vec3 middle{(2 * i + 1 - count) * kRadius, kRadius * (1.2f + 1.74f * row), 0};
            // A lathe shape stands upright, so a quarter turn lays it along the wagon.
            const auto lying = load.mesh.at(placed(middle, angleAxis(90, kRight)));
            // Ring 1 is the long outer surface, and the rings beside it are the pipe's cut wall at
            // either end. The black of `.color` is left for the caps, which pass for the dark
            // inside. Away from Near the bore equals the radius, so the cut wall has no width and
            // the whole end is black.
            const auto paint = [&](int ring, int) { return ring == 1 ? load.color(0) : kSteel; };
            const float bore = kRadius * (load.near() ? 0.82f : 1);
            load.mesh.lathe(
                {{bore, -kReach}, {kRadius, -kReach}, {kRadius, kReach}, {bore, kReach}}, sides,
                {.color = kBlack, .paint = paint, .smooth_below = 65});
        }
    }
    for (const float z : {-2.4f, 0.0f, 2.4f}) addStrap(load, z, 1.04f, 1.15f, 0.48f);
}

void beams(Load& load) {
    const Outline girder = load.near() ? mirroredOutline({{0.17f, 0},
                                                          {0.17f, 0.04f},
                                                          {0.025f, 0.05f},
                                                          {0.025f, 0.25f},
                                                          {0.17f, 0.26f},
                                                          {0.17f, 0.3f}})
                                       : mirroredOutline({{0.16f, 0}, {0.16f, 0.3f}});
    for (int row = 0; row < 3; ++row) {
        // A layer takes 0.36: a girder of 0.3 on timbers of 0.06. The timbers hang below `y`, so
        // those of the first layer stand on the floor.
        const float y = 0.06f + 0.36f * row;
        for (int i = -1; i <= 1; ++i) {
            // Each girder takes its draws in the same order at all details, so its length and
            // colour hold as the detail changes.
            const float reach = kHalfLength - load.dice.between(0.05f, 0.4f);
            const auto place = load.mesh.at(placed({0.4f * i, y, 0}));
            load.mesh.prism(girder, -reach, reach, {.color = load.dice.pick(load.colors)});
        }
        for (const float z : {-2.2f, 2.2f}) {
            if (load.detail != Detail::Far)
                load.mesh.box({0, y - 0.03f, z}, {2 * kHalfBreadth, 0.06f, 0.12f}, kTimber);
        }
    }
    for (const float z : {-1.8f, 1.8f}) addStrap(load, z, 1.05f, 1.09f, 0.57f);
}

void heaps(Load& load) {
    constexpr float kRim = 0.72f;
    constexpr float kReach = 1.1f;
    // Both counts must be at least 2, since the points on the border stay level with the rim. At
    // Far the single middle point makes the heap.
    const int across = load.near() ? 6 : 2;
    const int along = load.near() ? 9 : load.detail == Detail::Middle ? 4 : 2;
    for (const float z : {-2.26f, 0.0f, 2.26f}) {
        load.mesh.block({-kHalfBreadth, 0, z - kReach}, {kHalfBreadth, kRim, z + kReach},
                        Color::hex(0x5B6672));
        for (int rib = -1; load.near() && rib <= 1; ++rib) {
            load.mesh.box({0, kRim / 2 - 0.01f, z + rib * 0.95f},
                          {2 * kHalfBreadth + 0.04f, kRim, 0.08f}, kIron);
        }
        std::vector<std::vector<Vec3>> rows(along + 1);
        for (int row = 0; row <= along; ++row) {
            for (int i = 0; i <= across; ++i) {
                const Vec2 place{2.0f * i / across - 1, 2.0f * row / along - 1};
                // This is 0 along all four edges and 1 in the middle, so the heap meets the tub at
                // the rim whatever the dice give, and peaks at most 0.48 above it. The fourth
                // power keeps it nearly level along z until close to the ends: halfway out it is
                // still 1 - 0.0625 = 0.94.
                const float mound = (1 - place.x * place.x) * (1 - std::pow(place.y, 4.0f));
                rows[row].emplace_back(place.x * (kHalfBreadth - 0.03f),
                                       kRim + mound * load.dice.between(0.3f, 0.48f),
                                       z + place.y * (kReach - 0.03f));
            }
        }
        load.mesh.loft(rows, {.paint = [&](int, int) { return load.dice.pick(load.colors); },
                              .closed = false});
    }
}

MeshBuilder motorCar(Color color, Detail detail) {
    const Hull hull{
        .from_z = -1,
        .to_z = 1,
        .section = {{0.08f, 0.42f}, {0.36f, 0.42f}, {0.56f, 0.33f}, {0.59f, 0.27f}},
        .front = {.profile = {{0.28f, 0}, {0.36f, 0.48f}, {0.56f, 0.8f}, {0.59f, 0.95f}},
                  .depth = detail == Detail::Near ? 0.12f : 0,
                  .facets = 1},
        .back = {.profile = {{0.36f, 0.03f}, {0.56f, 0.25f}, {0.59f, 0.35f}}},
        .bands = {{0.36f, color}, {0.56f, Color::hex(0x24384A)}, {0.59f, color}}};
    MeshBuilder mesh = hull.mesh(detail);
    std::vector<Mark> marks{
        {Mark::Kind::Trim, Stencil::box(View::Sides, {0.18f, 0.36f}, {0.25f, 0.56f}), color}};
    for (const float way : kBothWays) {
        marks.push_back({Mark::Kind::Trim,
                         {View::Sides, ellipseOutline({way * 0.6f, 0.14f}, Vec2(0.16f), 8)},
                         kBlack});
        marks.push_back({Mark::Kind::Trim,
                         Stencil::box(View::Front, {way * 0.18f, 0.2f}, {way * 0.36f, 0.26f}),
                         Color{}});
        marks.push_back({Mark::Kind::Trim,
                         Stencil::box(View::Back, {way * 0.22f, 0.26f}, {way * 0.39f, 0.32f}),
                         Color::hex(0xB01818)});
        // The hull starts 0.08 above the deck. This block reaches from 0 to 0.1 and closes the gap
        // below the wheels, which are otherwise flat marks on the sides.
        if (detail == Detail::Near) mesh.box({0, 0.05f, way * 0.6f}, {0.84f, 0.1f, 0.18f}, kBlack);
    }
    // The marks are fitted to a new mesh of the hull, because `mesh` may hold the wheel blocks by
    // now.
    mesh.append(paintMarks(hull.mesh(detail), marks, detail));
    return mesh;
}

/// On two decks.
void cars(Load& load) {
    constexpr float kUpperDeck = 0.72f;
    std::size_t index = 0;
    for (const float z : {-2.25f, 0.0f, 2.25f}) {
        for (const float y : {0.0f, kUpperDeck}) {
            // The index runs lower deck, then upper, at each place. With two colours the lower
            // cars all take the first and the upper ones the second.
            load.mesh.append(motorCar(load.color(index++), load.detail), placed({0, y, z}));
        }
    }
    load.mesh.box({0, kUpperDeck - 0.025f, 0}, {2 * kHalfBreadth, 0.05f, 2 * kHalfLength}, kSteel);
    // The posts stand clear of the cars, which are 2 long: the gap between the first two runs from
    // -1.25 to -1, and its post is at -1.12.
    for (const float z : {-3.35f, -1.12f, 1.12f, 3.35f}) {
        for (const float side : kBothWays) {
            addRail(load.mesh, {{side * 0.58f, 0, z}, {side * 0.58f, kUpperDeck, z}}, 0.035f,
                    kSteel);
        }
    }
}

constexpr std::pair<std::string_view, void (*)(Load&)> kShapes[] = {
    {"logs", logs},   {"containers", containers}, {"pipes", pipes},
    {"beams", beams}, {"heaps", heaps},           {"cars", cars}};

}  // namespace

void addPayload(TemplateNode& top, const Description& file, ModelShelf& shelf) {
    const Description entry = file["load"];
    entry.allowOnly({"shape", "colors"});
    const auto colors = entry.list<Color>("colors");
    // Load::color divides by the number of colours, so an empty list has to be refused before any
    // shape is built.
    if (colors.empty()) entry.fail("a load needs a colour");
    const auto shape = [&](Detail detail) {
        // A new Load for each detail starts with an empty mesh and with dice that no other detail
        // has drawn from.
        Load load{.colors = colors, .detail = detail};
        entry["shape"].choice(kShapes)(load);
        return load.mesh;
    };
    shelf.showByDistance(top, "load", shape, ModelShelf::matt());
}

}  // namespace velmora
