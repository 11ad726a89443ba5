/*
 * Turns the descriptions of a passenger set and one of its cars into the car's outer mesh and a
 * separate door leaf. `read` checks and gathers the values, and the other methods work from them.
 * The outlines of windows and doorways come from shared functions, which the interior uses too, so
 * that openings match from both sides. `body` lays hull, painted marks, doorways, running gear and
 * fittings together in that order.
 */
#include "content/stock/coaches/coach.h"

#include "content/kit/noise.h"
#include "content/stock/shapes/fittings.h"

namespace velmora {
namespace {

using namespace stock;
using View = Stencil::View;

// These heights are on the same scale as the hull's section and kFloor, not measured from the
// floor as the furniture is.
constexpr float kSill = 1.03f;
constexpr float kWindowHead = 1.48f;
constexpr Color kVestibule = Color::hex(0x8D8A82);

// The car's "name" is looked up here, so it decides the kind of car as well as seeding the
// silhouettes in marksOf.
constexpr std::pair<std::string_view, CoachModel> kKinds[] = {
    {"passenger", CoachModel::Passenger},
    {"restaurant", CoachModel::Restaurant},
    {"generator", CoachModel::Generator}};

constexpr std::pair<std::string_view, Coach::Doors> kDoors[] = {
    {"sliding", Coach::Doors::Sliding},
    {"sliding with steps", Coach::Doors::SlidingWithSteps},
    {"hinged", Coach::Doors::Hinged}};

/// Seat backs and the heads of travellers, as shadows in a window.
void addSilhouettes(std::vector<Mark>& marks, const Stencil& window, Dice& dice) {
    constexpr Color kShadow = Color::hex(0x1B2129);
    const float middle = (window.least().x + window.most().x) / 2;
    const float reach = window.most().x - middle;
    // The side is drawn before the chance below, so a window uses the same draws whether or not
    // somebody sits there.
    const float way = dice.pick(kBothWays);
    if (!dice.chance(0.55f)) return;
    // The figure sits 0.13 in from the window's edge. Its shoulders reach 0.08 to each side, which
    // leaves 0.05 of glass beside them.
    const float z = middle + way * (reach - 0.13f);
    marks.push_back({Mark::Kind::Trim,
                     {View::Sides,
                      {{z - 0.08f, kSill},
                       {z + 0.08f, kSill},
                       {z + 0.05f, kSill + 0.08f},
                       {z - 0.04f, kSill + 0.08f}}},
                     kShadow});
    marks.push_back({Mark::Kind::Trim,
                     {View::Sides, ellipseOutline({z, kSill + 0.125f}, {0.05f, 0.058f}, 7)},
                     kShadow});
}

std::vector<Mark> marksOf(const Coach& coach, Detail detail) {
    std::vector<Mark> marks = readMarks(coach.set["body"]);
    std::ranges::copy(readMarks(coach.car), std::back_inserter(marks));
    // Seeded by the car's name, so the same car shows the same travellers in each build.
    Dice dice(coach.car.get<std::string>("name"));
    for (const Stencil& window : coach.windows()) {
        marks.push_back(
            {Mark::Kind::Window, window, coach.set["windows"].get<Color>("frame"), true});
        // Bay windows end at 3.71 + 0.48 = 4.19 at the furthest, inside kSaloonEnd at 4.24, while
        // the washroom and luggage windows lie beyond it and stay empty.
        const bool in_saloon = std::abs(window.most().x) < Coach::kSaloonEnd;
        if (detail == Detail::Near && in_saloon) addSilhouettes(marks, window, dice);
    }
    for (const float end : kBothWays) {
        // Up close the doorway is a real opening, and from afar the leaves are not drawn.
        if (detail == Detail::Near) continue;
        // At Far the patch stands for the closed door itself and so takes its colour.
        marks.push_back({Mark::Kind::Paint, Coach::doorway(end * Coach::kDoorAt),
                         detail == Detail::Far ? coach.door_color : kUnderframe});
    }
    return marks;
}

/// What an open door shows: a floor, lit walls and a grab pole.
MeshBuilder vestibule(const Coach& coach) {
    const float wide = coach.hull.halfWidth(Coach::kDoorHead) - 0.03f;
    MeshBuilder room;
    room.block({-wide, kFloor, -0.3f}, {wide, Coach::kDoorHead + 0.02f, 0.3f}, kVestibule);
    // The block's faces look outwards; turned, they are seen from within and the floor's normal
    // points up, which the test for the floor below relies on. The pole is added afterwards and so
    // is neither turned nor recoloured.
    room.turnInsideOut();
    room.edit([](ModelVertex& vertex) {
        const bool is_floor = vertex.normal.y > 0;
        vertex.color = is_floor ? kIron : vertex.color.withAlpha(0.45f);
    });
    addRail(room, {{0, kFloor, 0.1f}, {0, Coach::kDoorHead, 0.1f}}, 0.014f, kWarning);
    return room;
}

}  // namespace

Coach Coach::read(const Description& set, const Description& car) {
    constexpr float kBogieAt = 4.05f;
    // Both lists must name each key that is read later: "marks" in marksOf and "fittings" in
    // `body`.
    car.allowOnly({"name", "share", "marks", "fittings"});
    set["body"].allowOnly({"section", "bands", "marks", "fittings"});
    return {.set = set,
            .car = car,
            .kind = car["name"].choice(kKinds),
            .gear = {.length = kLength, .bogie_at = kBogieAt},
            .hull = Hull::read(set["body"], -kBodyEnd, kBodyEnd),
            .doors = set["doors"]["kind"].choice(kDoors),
            .door_color = set["doors"].get<Color>("color")};
}

Stencil Coach::doorway(float z, View view) {
    return Stencil::box(view, {z - kDoorHalfWidth, kFloor}, {z + kDoorHalfWidth, kDoorHead});
}

Stencil Coach::doorWindow(float z, View view) {
    return Stencil::box(view, {z - 0.12f, kSill}, {z + 0.12f, kWindowHead}, 0.05f, 1);
}

std::vector<Stencil> Coach::windows() const {
    // A width of at most 0.96 in a bay of 1.06 leaves a pillar of 0.1 or more between neighbouring
    // windows.
    const float reach = set["windows"]["width"].within(0.3f, kBayLength - 0.1f) / 2;
    const float radius = set["windows"].get<float>("round");
    std::vector<Stencil> all;
    for (int bay = 0; bay < kBays; ++bay) {
        // A generator car has only the guard's window.
        if (kind == CoachModel::Generator && bay > 0) return all;
        const float z = bayMiddle(bay);
        all.push_back(
            Stencil::box(View::Sides, {z - reach, kSill}, {z + reach, kWindowHead}, radius));
    }
    for (const float end : kBothWays) {
        // This window lies between the saloon's end at 4.24 and the vestibule's start at 5, with a
        // higher sill than the others.
        all.push_back(Stencil::box(View::Sides, {end * 4.42f, kSill + 0.15f},
                                   {end * 4.72f, kWindowHead}, radius, 1));
    }
    return all;
}

MeshBuilder Coach::body(Detail detail) const {
    MeshBuilder mesh = hull.mesh(detail);
    mesh.append(paintMarks(mesh, marksOf(*this, detail), detail));
    // Kept apart from `mesh` until both doorways are cut, so that the cutting deals with the hull
    // and its marks alone.
    MeshBuilder parts = gear.frames(detail);
    for (const float end : kBothWays) {
        if (detail == Detail::Near) {
            parts.append(cutOut(mesh, doorway(end * kDoorAt), -0.09f, kUnderframe));
            parts.append(vestibule(*this), placed({0, 0, end * kDoorAt}));
        }
        // The gangway fills the space between the body's end and the full length of the car, the
        // reach of the buffers.
        parts.block({-0.3f, kFloor, end * kBodyEnd}, {0.3f, 1.68f, end * kLength / 2}, kBlack);
    }
    mesh.append(parts);
    mesh.append(fittingsOf(set["body"], detail));
    mesh.append(fittingsOf(car, detail));
    return mesh;
}

MeshBuilder Coach::doorLeaf() const {
    constexpr float kProud = 0.022f;
    Hull unpainted = hull;
    // A single band up to the hull's top replaces the painted stripes, so the leaf has one colour
    // but keeps the curve of the side.
    unpainted.bands = {{hull.top(), door_color}};
    // A leaf is cut from a short length of the side, whose panels it then covers whole.
    unpainted.from_z = -kDoorHalfWidth - 0.008f;
    unpainted.to_z = kDoorHalfWidth + 0.008f;
    // The doorway grown by 0.01 reaches 0.23 from the middle, just past the 0.228 of this piece of
    // hull.
    MeshBuilder leaf = traced(unpainted.mesh(Detail::Far), doorway(0, View::Left).grown(0.01f),
                              door_color, kProud);
    // Copied before the window is painted on, so the back is a plain panel. It is added for hinged
    // doors, along with a handle on the outside.
    MeshBuilder inner_face = leaf;
    inner_face.turnInsideOut();
    leaf.append(
        paintMarks(leaf, {{Mark::Kind::Window, doorWindow(0, View::Left)}}, Detail::Middle));
    if (doors == Doors::Hinged) {
        leaf.append(inner_face);
        leaf.box({hull.halfWidth(kSill) + kProud, kSill - 0.08f, 0.15f}, {0.03f, 0.018f, 0.07f},
                 kWarning);
    }
    return leaf;
}

}  // namespace velmora
