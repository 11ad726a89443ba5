/*
 * Builds the inside of a coach as one mesh and places the passenger cameras in it. Fitter first
 * makes the shell, then furnishes it bay by bay, drawing one half and mirroring it, and adds the
 * washroom, partitions and vestibules. Placements made with `mesh.at` nest and last as long as the
 * variable that holds them, so each part is written in its own small coordinates. Lamps are marked
 * with alpha 0 on the way, and a last pass bakes the light into the vertex colours and clears that
 * mark.
 */
#include "content/stock/coaches/coach_interior.h"

#include "content/kit/noise.h"
#include "content/stock/shapes/fittings.h"
#include "content/stock/shapes/furniture.h"

namespace velmora {
namespace {

using namespace stock;
using View = Stencil::View;

// The furniture is measured from the floor.
constexpr float kWall = 0.7f;
constexpr float kCeiling = 1.3f;
// Half the width of the aisle, measured from the car's middle; kWall is likewise half the room.
constexpr float kAisle = 0.15f;
constexpr float kSeatWidth = 0.255f;
// Two seats fit between aisle and wall: the inner spans 0.1625 to 0.4175 and the outer 0.4325 to
// 0.6875, within 0.15 and 0.7.
constexpr float kWindowSeat = 0.56f;
constexpr float kAisleSeat = 0.29f;
// Measured from the middle of the bay: 0.53 - 0.03 = 0.5, which leaves 0.06 between the backs of
// seats in neighbouring bays.
constexpr float kSeatBack = Coach::kBayLength / 2 - 0.03f;
constexpr float kTableTop = 0.37f;
constexpr float kSeatedEyes = 0.63f;
constexpr float kStandingEyes = 0.83f;
/// The cameras sit here, on the right, so nobody else does.
constexpr int kViewBay = 3;

constexpr Color kWhite = Color::hex(0xF6F4EE);
constexpr Color kLamplight = Color::hex(0xFFF2C8);
// Luggage and bottles draw from these colours too, and some fixtures take one by its index, so a
// new order recolours the coffee machine, the washroom cup, the door buttons and the poster.
constexpr std::array kClothes{Color::hex(0xB5433A), Color::hex(0x3A6EA5), Color::hex(0xD9A441),
                              Color::hex(0x4E7D54), Color::hex(0x6A4C7A), Color::hex(0x3B4250)};
constexpr std::array kSkins{Color::hex(0xEBC3A0), Color::hex(0xC9946A), Color::hex(0x8A5A3C)};
constexpr std::array kHair{Color::hex(0x2B211B), Color::hex(0x6B4526), Color::hex(0xC8A560),
                           Color::hex(0xB9B9B9)};

/// Fits out one car.
class Fitter {
public:
    // Colours and the dice's seed come from the set, not the car, so cars of one set match, and
    // two that are fitted out by the same steps get the same travellers and luggage.
    explicit Fitter(const Coach& coach)
        : coach(coach),
          wall(coach.set["interior"].get<Color>("wall")),
          trim(coach.set["interior"].get<Color>("trim")),
          cloth(coach.set["interior"].get<Color>("seats")),
          carpet(coach.set["interior"].get<Color>("floor")),
          dice(coach.set.get<std::string>("name")) {}

    MeshBuilder fitOut() {
        // Must come first, as it replaces the whole mesh. It also works in heights of the car,
        // before the placement below moves the origin up to the floor.
        addShell();
        const auto on_floor = mesh.at(placed({0, kFloor, 0}));
        const bool restaurant = coach.kind == CoachModel::Restaurant;
        for (int bay = 0; bay < (restaurant ? Coach::kFirstBarBay : Coach::kBays); ++bay) {
            for (const float side : kBothWays) {
                // Bays are written for the left side, where x is positive; a scale of -1 mirrors
                // them to the right.
                const auto in_bay =
                    mesh.at(placed({0, 0, Coach::bayMiddle(bay)}, kNoRotation, {side, 1, 1}));
                // The cameras sit at negative x, so the right half of that bay is kept empty.
                addSeats(bay == kViewBay && side < 0);
                restaurant ? addDiningTable() : addTableAndRack();
            }
        }
        if (restaurant) addBar();
        addWashroom();
        for (const float end : kBothWays) {
            // Partitions and the vestibule are written for the end at positive z and mirrored for
            // the other. The washroom stays outside this loop and so exists once.
            const auto at_end = mesh.at(placed({}, kNoRotation, {1, 1, end}));
            addPartition(Coach::kSaloonEnd);
            addPartition(Coach::kVestibuleStart);
            addVestibule();
        }
        return mesh;
    }

private:
    void addShell() {
        const float top = kFloor + kCeiling;
        const Hull hull{.from_z = -Coach::kBodyEnd,
                        .to_z = Coach::kBodyEnd,
                        .section = {{kFloor, kWall}, {1.62f, kWall}, {1.78f, 0.55f}, {top, 0.25f}},
                        .bands = {{0.98f, trim}, {1.62f, wall}, {top, kWhite}}};
        // The same outlines as on the outside, so that each opening in the lining lies behind its
        // window in the hull.
        std::vector<Stencil> openings = coach.windows();
        std::vector<Mark> doors;
        for (const float end : kBothWays) {
            const View view = end > 0 ? View::Back : View::Front;
            doors.push_back(
                {Mark::Kind::Hatch, Coach::doorway(end * Coach::kDoorAt), coach.door_color});
            // For a view along the car the outline's first coordinate runs across it, so 0 puts
            // this door in the middle of the end wall.
            doors.push_back({Mark::Kind::Hatch, Coach::doorway(0, view), trim});
            doors.push_back({Mark::Kind::Glass, Coach::doorWindow(0, view)});
            openings.push_back(Coach::doorWindow(end * Coach::kDoorAt));
        }
        mesh = roomWithin(hull, doors, openings, kIron);
        mesh.box({0, kFloor, 0}, {2 * kWall, 0.004f, 2 * Coach::kBodyEnd}, carpet);
        // The runner is 0.24 wide in an aisle of 0.3, and thicker than the carpet, so that its top
        // lies above it and the two do not flicker.
        mesh.box({0, kFloor, 0}, {1.6f * kAisle, 0.01f, 2 * Coach::kSaloonEnd},
                 shaded(cloth, 0.7f));
        // One bay further at each end, at 4.77 from the middle, so that the space beyond the
        // saloon gets a lamp as well.
        for (int bay = -1; bay <= Coach::kBays; ++bay) {
            mesh.box({0, top, Coach::bayMiddle(bay)}, {0.26f, 0.04f, 0.74f}, kSteel);
            // Narrower but deeper than the steel frame, the lamp shows below it. Alpha 0 tells
            // bakeLight to leave its colour alone.
            mesh.box({0, top, Coach::bayMiddle(bay)}, {0.2f, 0.05f, 0.68f},
                     kLamplight.withAlpha(0));
        }
    }

    /// Facing -z, with the hips or the feet under the origin.
    void addPerson(bool seated) {
        const Color coat = dice.pick(kClothes);
        const Color skin = dice.pick(kSkins);
        const Color hair = dice.pick(kHair);
        const float hips = seated ? 0.23f : 0.43f;
        for (const float side : kBothWays) {
            const float x = side * 0.042f;
            // Seated knees come 0.2 forward with the feet straight below them; standing legs drop
            // in one line.
            const Vec3 knee = seated ? Vec3(x, hips + 0.03f, -0.2f) : Vec3(x, 0.22f, 0);
            addRail(mesh, {{x, hips + 0.03f, 0}, knee, {x, 0, knee.z}}, 0.04f, kUnderframe);
            const Vec3 hand{side * 0.06f, hips + 0.09f, -0.14f};
            addRail(mesh,
                    {{side * 0.085f, hips + 0.26f, 0}, {side * 0.11f, hips + 0.13f, -0.02f}, hand},
                    0.026f, coat);
            mesh.box(hand, Vec3(0.035f), skin);
        }
        {
            // The body is turned on a round profile and squeezed to 0.6 from front to back. The
            // braces end this placement, so the head keeps its shape.
            const auto flattened = mesh.at(placed({0, hips, 0}, kNoRotation, {1, 1, 0.6f}));
            mesh.lathe({{0.085f, 0}, {0.1f, 0.25f}, {0.07f, 0.29f}, {0, 0.31f}}, 8,
                       {.color = coat, .smooth_below = 60, .capped = false});
        }
        const Vec3 head{0, hips + 0.36f, -0.01f};
        mesh.ellipsoid(head, {0.048f, 0.06f, 0.052f}, 8, {.color = skin, .smooth_below = 60});
        // Set higher and further back than the head, the hair leaves the face bare: in front it
        // reaches 0.039 while the head reaches 0.052, and behind it stands out by 0.015.
        mesh.ellipsoid(head + Vec3(0, 0.018f, 0.014f), {0.053f, 0.052f, 0.053f}, 8,
                       {.color = hair, .smooth_below = 60});
    }

    /// The four of a bay's left half.
    void addSeats(bool kept_free) {
        for (const float end : kBothWays) {
            // Mirrored along the car, so that the two rows face each other across the bay.
            const auto facing = mesh.at(placed({}, kNoRotation, {1, 1, end}));
            for (const float x : {kAisleSeat, kWindowSeat}) {
                const auto seat = mesh.at(placed({x, 0, kSeatBack}));
                addSeat(mesh, kSeatWidth, cloth, kWhite);
                const auto on_cushion = mesh.at(placed({0, 0, -0.11f}));
                // The dice are rolled before `kept_free` is looked at, so a kept seat still uses
                // its draw. In a car with eight bays, 60 seats at 0.14 make about eight
                // travellers.
                if (dice.chance(0.14f) && !kept_free) addPerson(true);
            }
            mesh.box({kAisle, 0.32f, kSeatBack - 0.13f}, {0.025f, 0.02f, 0.22f}, trim);
        }
    }

    void addCup(Vec3 foot, Color color) {
        mesh.cone(foot, foot + kUp * 0.045f, 0.014f, 0.02f, 8,
                  {.color = color, .smooth_below = 60});
    }

    void addTableAndRack() {
        constexpr float kRack = 1.0f;
        const float half = Coach::kBayLength / 2;
        mesh.block({0.36f, kTableTop - 0.016f, -0.12f}, {kWall, kTableTop, 0.12f}, kTimber);
        if (dice.chance(0.6f)) addCup({0.6f, kTableTop, 0.03f}, kWhite);
        // The rack runs the full length of the bay and so joins its neighbours into one.
        mesh.block({0.45f, kRack, -half}, {kWall, kRack + 0.01f, half}, shaded(wall, 0.92f));
        addRail(mesh, {{0.45f, kRack + 0.01f, -half}, {0.45f, kRack + 0.01f, half}}, 0.014f, trim);
        if (dice.chance(0.55f)) {
            const float z = dice.between(-0.3f, 0.3f);
            // The case rests on the rack, its underside at 0.06 - 0.05 = 0.01 above kRack. At the
            // furthest it reaches 0.3 + 0.14 = 0.44 along the car, within the half bay of 0.53.
            mesh.box({0.53f, kRack + 0.06f, z}, {0.16f, 0.1f, 0.28f}, dice.pick(kClothes));
        }
    }

    void addDiningTable() {
        mesh.block({0.19f, kTableTop - 0.05f, -0.18f}, {kWall, kTableTop, 0.18f}, kWhite);
        // This table reaches nearly to the aisle and stands on a leg, unlike the short one on the
        // wall of the other cars.
        addRail(mesh, {{0.3f, 0, 0}, {0.3f, kTableTop, 0}}, 0.02f, kIron);
        const Vec3 lamp{0.64f, kTableTop, 0};
        addRail(mesh, {lamp, lamp + kUp * 0.1f}, 0.006f, kWarning);
        mesh.cone(lamp + kUp * 0.09f, lamp + kUp * 0.15f, 0.042f, 0.022f, 8,
                  {.color = Color::hex(0xFFC878, 0)});
        for (const float end : kBothWays) {
            const Vec3 plate{0.45f, kTableTop, end * 0.1f};
            mesh.cylinder(plate, plate + kUp * 0.005f, 0.058f, 12, shaded(cloth, 1.3f));
            // Smaller but slightly higher than the disc beneath, which is left showing as a
            // coloured rim.
            mesh.cylinder(plate, plate + kUp * 0.007f, 0.046f, 12, kWhite);
            mesh.cone(plate, plate + kUp * 0.025f, 0.034f, 0.012f, 6,
                      {.color = Color::hex(0xC98A3C)});
            mesh.box(plate + kRight * 0.075f, {0.008f, 0.004f, 0.09f}, kSteel);
            addCup({0.34f, kTableTop, end * 0.05f}, Color::hex(0x8E2436));
        }
    }

    void addBar() {
        constexpr float kCounter = 0.52f;
        // This gives 1.29, while the last bay with tables ends at 1.06, so there is a gap before
        // the counter. The bar is not mirrored: the counter is on the left and a narrow shelf on
        // the right wall.
        const float from = Coach::bayMiddle(Coach::kFirstBarBay) - 0.3f;
        const float to = Coach::kSaloonEnd;
        mesh.block({0.12f, 0, from}, {0.3f, kCounter, to}, trim);
        mesh.block({0.07f, kCounter, from - 0.04f}, {0.33f, kCounter + 0.02f, to}, kTimber);
        mesh.block({0.58f, 0, from}, {kWall, 0.46f, to}, kSteel);
        mesh.block({-kWall, 0.44f, from}, {-0.56f, 0.46f, to}, kTimber);
        // Steps of 0.13 from 1.39 up to 4.24 make 22 bottles, each of a colour drawn from the
        // dice.
        for (float z = from + 0.1f; z < to; z += 0.13f) {
            const auto on_shelf = mesh.at(placed({0.64f, 0.46f, z}));
            mesh.lathe({{0.02f, 0}, {0.02f, 0.09f}, {0.007f, 0.12f}, {0.007f, 0.16f}}, 5,
                       {.color = dice.pick(kClothes), .smooth_below = 80, .capped = false});
        }
        // The stools stand at 1.54, 2.09, 2.64, 3.19 and 3.74, each with a cup before it on the
        // counter.
        for (float z = from + 0.25f; z < to - 0.2f; z += 0.55f) {
            addRail(mesh, {{-0.06f, 0, z}, {-0.06f, 0.33f, z}}, 0.012f, kSteel);
            mesh.cylinder({-0.06f, 0.33f, z}, {-0.06f, 0.36f, z}, 0.08f, 10, cloth);
            addCup({0.15f, kCounter + 0.02f, z}, kWhite);
        }
        // The coffee machine, and who works it.
        mesh.box({0.23f, kCounter + 0.11f, from + 0.5f}, {0.16f, 0.18f, 0.26f}, kClothes[0]);
        // Moved 0.01 towards the aisle, so that the steel front stands out of the machine's body.
        mesh.box({0.22f, kCounter + 0.08f, from + 0.5f}, {0.16f, 0.09f, 0.2f}, kSteel);
        // The place is in the gap between the worktop, which ends at 0.33, and the cabinet, which
        // begins at 0.58.
        const auto behind_counter = mesh.at(placed({0.46f, 0, from + 1.2f}, 70));
        addPerson(false);
    }

    /// On the left, between the saloon and the rear vestibule.
    void addWashroom() {
        constexpr Color kTiles = Color::hex(0xBFE0E2);
        // The room is held 0.02 off the middle of each partition. These are 0.03 thick, so the
        // tiles and fittings are not buried in them.
        const float from = Coach::kSaloonEnd + 0.02f;
        const float to = Coach::kVestibuleStart - 0.02f;
        const Skin china{.color = kWhite, .smooth_below = 50};
        mesh.block({kAisle, 0, from}, {kAisle + 0.02f, kCeiling, to}, wall);
        // Thicker than the wall it sits in, so the door shows on both sides.
        mesh.box({kAisle + 0.01f, 0.48f, (from + to) / 2}, {0.03f, 0.96f, 0.36f}, trim);
        mesh.box({kAisle + 0.01f, 0.5f, from + 0.24f}, {0.06f, 0.015f, 0.06f}, kSteel);
        for (const float z : {from, to}) mesh.box({0.44f, 0.3f, z}, {0.52f, 0.6f, 0.01f}, kTiles);
        // The basin under its mirror, and the lavatory across from them.
        mesh.block({0.3f, 0, from}, {kWall, 0.42f, from + 0.2f}, trim);
        mesh.block({0.29f, 0.42f, from}, {kWall, 0.44f, from + 0.21f}, kWhite);
        mesh.ellipsoid({0.5f, 0.44f, from + 0.115f}, {0.11f, 0.004f, 0.07f}, 12, {.color = kSteel});
        addRail(
            mesh,
            {{0.5f, 0.44f, from + 0.03f}, {0.5f, 0.51f, from + 0.04f}, {0.5f, 0.5f, from + 0.1f}},
            0.008f, kIron);
        addCup({0.36f, 0.44f, from + 0.06f}, kClothes[1]);
        mesh.box({0.48f, 0.79f, from}, {0.33f, 0.33f, 0.016f}, kIron);
        // The glass is smaller than its frame but 0.004 thicker, which brings it 0.002 in front.
        mesh.box({0.48f, 0.79f, from}, {0.3f, 0.3f, 0.02f}, Color::hex(0xCFE4F2));
        mesh.box({0.48f, 0.98f, from}, {0.26f, 0.025f, 0.05f}, kLamplight.withAlpha(0));
        mesh.box({0.24f, 0.6f, from}, {0.08f, 0.18f, 0.04f}, cloth);
        mesh.box({0.5f, 0.33f, to - 0.04f}, {0.22f, 0.24f, 0.08f}, kWhite);
        mesh.cone({0.5f, 0, to - 0.17f}, {0.5f, 0.21f, to - 0.18f}, 0.06f, 0.11f, 10, china);
        mesh.cylinder({0.5f, 0.21f, to - 0.18f}, {0.5f, 0.225f, to - 0.18f}, 0.112f, 10, trim);
    }

    /// A wall across the car with a way through its middle, under a sign.
    void addPartition(float z) {
        constexpr float kLintel = 1.0f;
        for (const float side : kBothWays) {
            mesh.block({side * kAisle, 0, z - 0.015f}, {side * kWall, kLintel, z + 0.015f}, wall);
            mesh.box({side * kAisle, kLintel / 2, z}, {0.025f, kLintel, 0.04f}, trim);
        }
        // The piece over the way through closes the wall from 1.0 up to the ceiling.
        mesh.block({-kWall, kLintel, z - 0.015f}, {kWall, kCeiling, z + 0.015f}, wall);
        mesh.box({0, kLintel + 0.08f, z}, {0.4f, 0.08f, 0.04f}, kBlack);
        // Slightly deeper than the sign's board, so the lit strip shows on both faces. It is
        // marked as a lamp, to stay bright.
        mesh.box({0, kLintel + 0.08f, z}, {0.3f, 0.02f, 0.044f}, kWarning.withAlpha(0));
        // A poster of a landscape.
        mesh.box({-0.43f, 0.8f, z}, {0.3f, 0.22f, 0.036f}, trim);
        // Sky and meadow meet at 0.765 and lie inside the frame, which runs from 0.69 to 0.91.
        mesh.box({-0.43f, 0.83f, z}, {0.27f, 0.13f, 0.04f}, Color::hex(0x8FC3EA));
        mesh.box({-0.43f, 0.735f, z}, {0.27f, 0.06f, 0.04f}, kClothes[3]);
    }

    void addVestibule() {
        for (const float side : kBothWays) {
            for (const float edge : kBothWays) {
                // The rails stand 0.04 outside the doorway, at 5.08 and 5.6, so the nearer one
                // clears the partition at 5.
                const float z = Coach::kDoorAt + edge * (Coach::kDoorHalfWidth + 0.04f);
                addRail(mesh,
                        {{side * kWall, 0.3f, z},
                         {side * 0.65f, 0.34f, z},
                         {side * 0.65f, 0.86f, z},
                         {side * kWall, 0.9f, z}},
                        0.01f, kWarning);
            }
            // At 0.175 from the door's middle this lies on the leaf itself, whose half width is
            // 0.22.
            mesh.box({side * kWall, 0.62f, Coach::kDoorAt + 0.175f}, {0.04f, 0.04f, 0.04f},
                     kClothes[3]);
        }
    }

    // Held by reference, so the coach must outlive the Fitter.
    const Coach& coach;
    Color wall;
    Color trim;
    Color cloth;
    Color carpet;
    Dice dice;
    MeshBuilder mesh;
};

/// Light falls from the ceiling and fades towards the floor. Alpha 0 marks a lamp.
void bakeLight(ModelVertex& vertex) {
    const Vec3 normal = vertex.normal;
    // A face looking up gets 1, one looking sideways 0.91 and one looking down 0.832, as the
    // downward part stops at -0.2.
    const float facing = 0.86f + 0.14f * std::max(normal.y, -0.2f) + 0.05f * std::abs(normal.x);
    // The factor is 0.66 at the floor and 1.04 at 1.05 above it. Heights here are those of the
    // car, so this must run after the furniture has been placed.
    const float height = lerp(0.66f, 1.04f, inverseLerp(kFloor, kFloor + 1.05f, vertex.position.y));
    if (vertex.color.a > 0) vertex.color = shaded(vertex.color, facing * height);
    // Clears the lamp mark once it has been used. A second pass over the same mesh would therefore
    // darken the lamps too.
    vertex.color.a = 1;
}

}  // namespace

MeshBuilder coachInterior(const Coach& coach) {
    MeshBuilder mesh = Fitter(coach).fitOut();
    mesh.edit(bakeLight);
    return mesh;
}

std::vector<Viewpoint> passengerViews(const Coach& coach) {
    using enum CameraPermitType;
    const auto view = [](CameraPermitType kind, Vec3 eye, Vec3 direction) {
        // Eyes are given from the floor, like the furniture, and raised here. The direction need
        // not have length 1, since it just sets the point looked at.
        eye.y += kFloor;
        return Viewpoint{kind, eye, eye + direction, ExteriorState::OFF};
    };
    // With bay 3 this is -0.53 + 0.5 - 0.13 = -0.16: the eyes are 0.13 in front of a seat back in
    // the bay kept free, looking towards -z.
    const float seat = Coach::bayMiddle(kViewBay) + kSeatBack - 0.13f;
    if (coach.kind == CoachModel::Restaurant) {
        return {view(Resto1, {-0.36f, kSeatedEyes + 0.02f, seat}, {-0.5f, -0.2f, -1}),
                view(Resto2, {0, kStandingEyes, Coach::bayMiddle(Coach::kFirstBarBay) - 0.4f},
                     {0.1f, -0.2f, -1}),
                view(Resto3, {-0.3f, kStandingEyes, Coach::kSaloonEnd - 0.7f}, {0.5f, -0.15f, -1})};
    }
    // Cars of the other kinds, the generator car among them, get these four. The last stands near
    // the rear wall of the washroom and looks at the basin and mirror.
    return {view(Seated, {-0.42f, kSeatedEyes + 0.04f, seat}, {-0.75f, -0.03f, -1}),
            view(Standing, {0, kStandingEyes, Coach::bayMiddle(Coach::kBays - 2)}, {0, -0.1f, -1}),
            view(DoorPassage, {0.05f, kStandingEyes - 0.05f, Coach::kDoorAt + 0.2f},
                 {-1, -0.12f, -0.55f}),
            view(Washroom, {0.26f, kStandingEyes - 0.05f, Coach::kVestibuleStart - 0.14f},
                 {0.65f, -0.25f, -1})};
}

}  // namespace velmora
