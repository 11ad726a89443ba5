/*
 * Turns the described fittings of a body into one mesh. `fittingOf` reads an entry, looks up its
 * kind in `kShapes`, calls the shape function found there once per repeat and then mirrors the
 * result. The shape functions share one signature and one `Fitting`, but each takes the points and
 * the radius in its own way. `addInsulator` and `addRail` can also be called directly, as the
 * wipers do with rails.
 */
#include "content/stock/shapes/fittings.h"

namespace velmora {
namespace {

using namespace stock;

// `points` holds two opposite corners for a block, housing or plough, the two ends of a tank or
// horn, foot and top for a fan or insulator, and the whole path for a rail.
struct Fitting {
    std::vector<Vec3> points;
    float radius;
    Color color;
    Detail detail;
};

void block(MeshBuilder& mesh, const Fitting& part) {
    mesh.block(part.points[0], part.points[1], part.color);
}

/// A box whose top is drawn in by the radius.
void housing(MeshBuilder& mesh, const Fitting& part) {
    // Sorting the corners lets an entry give them in either order. The radius has to stay below
    // half the narrower side, or the upper ring would cross over itself.
    const Vec3 low = glm::min(part.points[0], part.points[1]);
    const Vec3 high = glm::max(part.points[0], part.points[1]);
    const auto ring = [&](float y, float inset) {
        return std::vector<Vec3>{{low.x + inset, y, low.z + inset},
                                 {high.x - inset, y, low.z + inset},
                                 {high.x - inset, y, high.z - inset},
                                 {low.x + inset, y, high.z - inset}};
    };
    mesh.loft({ring(low.y, 0), ring(high.y, part.radius)}, {.color = part.color});
}

void tank(MeshBuilder& mesh, const Fitting& part) {
    mesh.cylinder(part.points[0], part.points[1], part.radius, part.detail == Detail::Near ? 10 : 6,
                  part.color);
}

void rail(MeshBuilder& mesh, const Fitting& part) {
    addRail(mesh, part.points, part.radius, part.color);
}

void horn(MeshBuilder& mesh, const Fitting& part) {
    mesh.cone(part.points[0], part.points[1], part.radius / 4, part.radius, 6,
              {.color = part.color, .smooth_below = 65});
}

void insulator(MeshBuilder& mesh, const Fitting& part) {
    // Of the second point just the height counts, so the insulator stands upright whatever its x
    // and z are.
    addInsulator(mesh, part.points[0], part.points[1].y - part.points[0].y);
}

/// An upright ring with blades, or with a black mouth where it is narrow.
void fan(MeshBuilder& mesh, const Fitting& part) {
    constexpr float kNarrowest = 0.15f;
    const float height = part.points[1].y - part.points[0].y;
    // Strips 0 and 1 are the outer wall and the rim. Strip 2 is the sunken cone inside, whose
    // sides alternate between iron and black as blades when the radius is over 0.15.
    const auto paint = [&](int ring, int side) {
        if (ring < 2) return part.color;
        return side % 2 == 0 && part.radius > kNarrowest ? kIron : kBlack;
    };
    const auto foot = mesh.at(placed(part.points[0]));
    mesh.lathe({{part.radius, 0},
                {part.radius, height},
                {part.radius * 0.85f, height},
                {0, height * 0.8f}},
               part.detail == Detail::Near ? 12 : 6,
               {.paint = paint, .smooth_below = 40, .capped = false});
}

/// A wedge that points to -z.
void plough(MeshBuilder& mesh, const Fitting& part) {
    const Vec3 low = glm::min(part.points[0], part.points[1]);
    const Vec3 high = glm::max(part.points[0], part.points[1]);
    // The tip lies at x = 0, so the corners must be on either side of it. With a radius of 0.4 the
    // lower tip is at `low.z` and the upper one 0.2 behind it, and the flanks begin 0.4 behind
    // their tip; the box must be longer than 0.6 for the top to keep its sides.
    const auto ring = [&](float y, float back) {
        return std::vector<Vec3>{{0, y, low.z + back},
                                 {high.x, y, low.z + back + part.radius},
                                 {high.x, y, high.z},
                                 {low.x, y, high.z},
                                 {low.x, y, low.z + back + part.radius}};
    };
    mesh.loft({ring(low.y, 0), ring(high.y, part.radius / 2)}, {.color = part.color});
}

struct Shape {
    void (*add)(MeshBuilder&, const Fitting&);
    Detail seen_until;
};

// The second member is the coarsest detail that still has the part. A block and a step share a
// function, but the step is gone from the middle detail on.
constexpr std::pair<std::string_view, Shape> kShapes[] = {
    {"block", {block, Detail::Far}},         {"step", {block, Detail::Near}},
    {"housing", {housing, Detail::Middle}},  {"tank", {tank, Detail::Middle}},
    {"fan", {fan, Detail::Middle}},          {"plough", {plough, Detail::Middle}},
    {"rail", {rail, Detail::Near}},          {"horn", {horn, Detail::Near}},
    {"insulator", {insulator, Detail::Near}}};

constexpr std::pair<std::string_view, Vec2> kMirrors[] = {
    {"sides", {-1, 1}}, {"ends", {1, -1}}, {"both", {-1, -1}}};

MeshBuilder fittingOf(const Description& entry, Detail detail) {
    constexpr float kUsualRadius = 0.012f;
    entry.allowOnly({"kind", "at", "radius", "color", "count", "step", "mirror"});
    const Shape shape = entry["kind"].choice(kShapes);
    const Fitting part{entry.list<Vec3>("at"), entry.get("radius", kUsualRadius),
                       entry.get("color", kUnderframe), detail};
    // The shape functions read the first two points unchecked, so this has to come before they are
    // called.
    if (part.points.size() < 2) entry.fail("\"at\" needs two points or more");

    MeshBuilder mesh;
    // Past `seen_until` the loop does not run and the mesh stays empty, though the entry has been
    // checked by then.
    for (int i = 0; detail <= shape.seen_until && i < entry.get("count", 1); ++i) {
        // Repeats go along z: a count of 3 with a step of 0.5 puts them at 0, 0.5 and 1.
        const auto along = mesh.at(placed({0, 0, i * entry.get("step", 0.0f)}));
        shape.add(mesh, part);
    }
    const Vec2 mirror = entry.has("mirror") ? entry["mirror"].choice(kMirrors) : Vec2(1);
    // The second mirror also copies what the first one added, so "both" turns a part at x = 1, z =
    // 2 into four, at (1, 2), (-1, 2), (1, -2) and (-1, -2). The mesh is copied first because it
    // is appended to itself.
    if (mirror.x < 0) mesh.append(MeshBuilder(mesh), placed({}, kNoRotation, {-1, 1, 1}));
    if (mirror.y < 0) mesh.append(MeshBuilder(mesh), placed({}, kNoRotation, {1, 1, -1}));
    return mesh;
}

}  // namespace

MeshBuilder fittingsOf(const Description& entry, Detail detail) {
    MeshBuilder mesh;
    for (const Description& item : entry.itemsOf("fittings")) mesh.append(fittingOf(item, detail));
    return mesh;
}

void addInsulator(MeshBuilder& mesh, Vec3 foot, float height) {
    constexpr Color kPorcelain = Color::hex(0x8A4630);
    const auto standing = mesh.at(placed(foot));
    // The profile narrows to a waist at half the height, flares out just above it and closes on
    // the axis a tenth above `height`, so the tip reaches into whatever rests there.
    mesh.lathe({{0.05f, 0}, {0.02f, height * 0.5f}, {0.05f, height * 0.55f}, {0, height * 1.1f}}, 5,
               {.color = kPorcelain, .smooth_below = 75, .capped = false});
}

void addRail(MeshBuilder& mesh, const std::vector<Vec3>& points, float radius, Color color) {
    // The bar is a row of separate open four-sided tubes, one for each pair of neighbouring
    // points; fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        mesh.cone(points[i - 1], points[i], radius, radius, 4,
                  {.color = color, .smooth_below = 95, .capped = false});
    }
}

}  // namespace velmora
