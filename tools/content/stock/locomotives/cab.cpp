/*
 * Builds the inside of a locomotive's cab and returns what the rest of the locomotive needs from
 * it: references to the instruments, light and levers, and three viewpoints. makeCab reads a
 * CabStyle, merges walls and furniture into one mesh, and gives nodes of their own to the parts
 * that move or are switched. The interior node stands at the driver's eye height and length but on
 * the middle line, so cab geometry is written about that point, and what belongs to the driver is
 * shifted by driver_x. Hull and windscreens come from the same functions for walls and wipers, so
 * these fit each other.
 */
#include "content/stock/locomotives/cab.h"

#include "content/stock/locomotives/instruments.h"
#include "content/stock/shapes/fittings.h"
#include "content/stock/shapes/furniture.h"
#include "platform/graphics/light.h"

namespace velmora {
namespace {

using namespace stock;
using View = Stencil::View;

// Heights and lengths are from the driver's eyes, and widths from the middle of the cab.
constexpr float kCabFloor = -0.66f;
constexpr float kCeiling = 0.42f;
constexpr float kCabHalfWidth = 0.68f;
constexpr float kFrontWall = -0.7f;
constexpr float kBackWall = 0.75f;
constexpr float kSill = -0.155f;
constexpr float kWindowHead = 0.25f;
constexpr float kDeskTop = -0.25f;
constexpr float kDeskEdge = -0.24f;
constexpr float kPanelHalfWidth = 0.2f;
// Foot and head are 0.09 apart in height and 0.045 in depth, so the face is about 0.1 tall. With
// its width of 0.4 that makes it four times as wide as tall, the proportion addSpeedNeedle counts
// on.
constexpr Vec3 kPanelFoot{0, kDeskTop + 0.012f, -0.47f};
constexpr Vec3 kPanelHead{0, -0.148f, -0.515f};
constexpr float kLeverAside = 0.265f;
constexpr float kLeverZ = -0.41f;
constexpr float kSecondSeat = 0.36f;

constexpr Color kRed = Color::hex(0xD23A2E);
constexpr Color kGreen = Color::hex(0x3FA858);
constexpr Color kPaper = Color::hex(0xEDEAE0);

struct CabStyle {
    int panes;
    float rake;
    bool screens;
    Color wall;
    Color desk;
    Color seat;
    Color glow;
    float driver_x;
};

CabStyle readStyle(const Description& cab) {
    cab.allowOnly({"eye", "panes", "rake", "screens", "wall", "desk", "seat", "glow"});
    // The values are matched to the fields by position, so their order must follow CabStyle. The
    // limits on `panes` keep the lookup in windscreens within its table.
    return {cab["panes"].within(1, 3), cab["rake"].within(0.0f, 0.25f), cab.get<bool>("screens"),
            cab.get<Color>("wall"),    cab.get<Color>("desk"),          cab.get<Color>("seat"),
            cab.get<Color>("glow"),    cab.get<Vec3>("eye").x};
}

JsonFields indoors() {
    return {{"daylight", 0.85f}};
}

// The room as a hull, for both the walls and the wipers. `rake` sets how far the front leans back
// between the sill and a height of 0.3, and below the desk top the wall colour is darker.
Hull roomOf(const CabStyle& style) {
    return {.from_z = kFrontWall,
            .to_z = kBackWall,
            .section = {{kCabFloor, kCabHalfWidth}, {0.3f, kCabHalfWidth}, {kCeiling, 0.5f}},
            .front = {.profile = {{kSill - 0.03f, 0},
                                  {0.3f, style.rake},
                                  {kCeiling, style.rake + 0.12f}},
                      .depth = 0.2f,
                      .roundness = 0.45f},
            .bands = {{kDeskTop, shaded(style.wall, 0.7f)}, {kCeiling, style.wall}}};
}

std::vector<Stencil> windscreens(const CabStyle& style) {
    const std::vector<Vec2> spans[] = {{{-0.61f, 0.61f}},
                                       {{-0.62f, -0.025f}, {0.025f, 0.62f}},
                                       {{-0.64f, -0.4f}, {-0.35f, 0.35f}, {0.4f, 0.64f}}};
    std::vector<Stencil> panes;
    // Each span holds the left and right limits in x of one pane, and the row is chosen by the
    // number of panes, from 1 to 3.
    for (const Vec2 span : spans[style.panes - 1]) {
        panes.push_back(
            Stencil::box(View::Front, {span.x, kSill}, {span.y, kWindowHead}, 0.05f, 3));
    }
    return panes;
}

MeshBuilder walls(const CabStyle& style) {
    std::vector<Stencil> openings = windscreens(style);
    const float first = kFrontWall + 0.28f;
    // The front edge of the side window leans with the windscreen. At the largest rake its upper
    // corner is at -0.42 + 0.25 = -0.17, still ahead of the rear edge at 0.14.
    openings.push_back(
        {View::Sides,
         {{first, kSill}, {0.14f, kSill}, {0.14f, 0.23f}, {first + style.rake, 0.23f}}});
    // This window lies inside the outline of the side door marked below, 0.25 to 0.65, and must
    // move with it.
    openings.push_back(Stencil::box(View::Sides, {0.32f, -0.1f}, {0.58f, 0.23f}, 0.04f));
    const std::vector<Mark> doors{
        {Mark::Kind::Hatch, Stencil::box(View::Sides, {0.25f, kCabFloor}, {0.65f, 0.28f}),
         style.desk},
        {Mark::Kind::Hatch, Stencil::box(View::Back, {-0.18f, kCabFloor}, {0.18f, 0.28f}),
         style.desk}};
    return roomWithin(roomOf(style), doors, openings, kBlack);
}

void addSwitches(MeshBuilder& mesh, Vec3 first, const std::vector<Color>& colors) {
    constexpr float kPitch = 0.036f;
    const float width = kPitch * colors.size();
    // `first` is the centre of the first switch, so the plate's centre lies half a row further on:
    // four switches span 0.108, and the plate is shifted by 0.054.
    mesh.box(first + Vec3((width - kPitch) / 2, 0, 0), {width, 0.004f, 0.04f}, kBlack);
    for (const Color color : colors) {
        mesh.cylinder(first, first + kUp * 0.009f, 0.011f, 8, color);
        first.x += kPitch;
    }
}

/// What lies before the driver, whose x is 0 here.
void addConsole(MeshBuilder& mesh, const CabStyle& style) {
    const float reach = kPanelHalfWidth + 0.012f;
    {
        // The outline is written in z and y, and the prism runs along its own z. This turn lays it
        // across the cab.
        const auto across = mesh.at(placed({}, -90));
        // The sloping front stays about 0.004 behind the face that panelFace draws, so the housing
        // neither covers the dials nor flickers through them.
        const Outline side{{kPanelFoot.z + 0.002f, kDeskTop},
                           {kPanelHead.z - 0.004f, kPanelHead.y},
                           {kPanelHead.z + 0.02f, kPanelHead.y + 0.006f},
                           {kPanelHead.z - 0.01f, kPanelHead.y + 0.012f},
                           {-0.66f, kSill - 0.03f},
                           {-0.66f, kDeskTop}};
        mesh.prism(side, -reach, reach, {.color = kUnderframe});
    }
    // The two rows are mirror images in position: this one runs from -0.17 to -0.062, and the next
    // from 0.062 to 0.17.
    addSwitches(mesh, {-0.17f, kDeskTop, -0.425f}, {kGreen, kPaper, kWarning, kPaper});
    addSwitches(mesh, {0.062f, kDeskTop, -0.425f}, {kPaper, style.glow, kPaper, kRed});
    for (const float side : kBothWays) {
        mesh.box({side * kLeverAside, kDeskTop, kLeverZ}, {0.06f, 0.012f, 0.13f}, kSteel);
        // The slot rises 0.001 above its steel plate, enough to be seen on top of it. addLever
        // puts the levers at the same offsets.
        mesh.box({side * kLeverAside, kDeskTop, kLeverZ}, {0.016f, 0.014f, 0.11f}, kBlack);
    }
    // The emergency plunger and the radio.
    mesh.cylinder({0.36f, kDeskTop, -0.46f}, {0.36f, kDeskTop + 0.012f, -0.46f}, 0.028f, 10,
                  kWarning);
    mesh.ellipsoid({0.36f, kDeskTop + 0.026f, -0.46f}, {0.022f, 0.012f, 0.022f}, 10,
                   {.color = kRed, .smooth_below = 60});
    mesh.box({0.47f, kDeskTop + 0.03f, -0.5f}, {0.13f, 0.06f, 0.08f}, kUnderframe);
    mesh.box({0.49f, kDeskTop + 0.04f, -0.46f}, {0.07f, 0.02f, 0.004f}, style.glow);
}

MeshBuilder furnishing(const CabStyle& style) {
    MeshBuilder mesh;
    const float wide = kCabHalfWidth;
    mesh.block({-wide, kDeskTop - 0.04f, kFrontWall}, {wide, kDeskTop, kDeskEdge}, style.desk);
    mesh.block({-wide, kDeskTop, kFrontWall}, {wide, kSill - 0.035f, -0.54f},
               shaded(style.desk, 0.6f));
    // The front of the desk's body is at -0.45 while the top reaches to -0.24, which leaves room
    // for the driver's knees.
    mesh.block({-wide, kCabFloor, kFrontWall}, {wide, kDeskTop - 0.04f, -0.45f}, kUnderframe);
    mesh.cylinder({-wide, kDeskTop - 0.018f, kDeskEdge}, {wide, kDeskTop - 0.018f, kDeskEdge},
                  0.022f, 8, kBlack);
    // Rolled sun blinds, the lamp's shade, the train's papers and a fire extinguisher.
    const float blind_z = kFrontWall + style.rake + 0.11f;
    mesh.cylinder({-0.55f, 0.285f, blind_z}, {0.55f, 0.285f, blind_z}, 0.016f, 8, kIron);
    mesh.box({0, kCeiling, 0}, {0.24f, 0.03f, 0.12f}, kPaper);
    mesh.box({0.52f, kDeskTop, -0.35f}, {0.11f, 0.008f, 0.15f}, kTimber);
    mesh.box({0.52f, kDeskTop, -0.345f}, {0.095f, 0.011f, 0.125f}, kPaper);
    mesh.cylinder({0.45f, -0.4f, kBackWall - 0.06f}, {0.45f, -0.15f, kBackWall - 0.06f}, 0.045f, 8,
                  kRed);
    // The driver's seat moves aside when the eye is close to the middle, to stay apart from the
    // second seat: an eye at x = 0 puts it at -0.12, while one at -0.3 keeps it at -0.3.
    for (const float x : {std::min(style.driver_x, -0.12f), kSecondSeat}) {
        const auto place = mesh.at(placed({x, kCabFloor + 0.04f, 0.16f}));
        addSeat(mesh, 0.28f, style.seat, shaded(style.seat, 0.7f));
    }
    // From here on x counts from the driver, as addConsole expects. Anything fixed to the cab
    // itself has to be added before this line.
    const auto before_driver = mesh.at(placed({style.driver_x, 0, 0}));
    addConsole(mesh, style);
    return mesh;
}

MeshBuilder panelFace() {
    // Points up and back towards the driver.
    const Vec3 normal = glm::normalize(glm::cross(kRight, kPanelHead - kPanelFoot));
    // The driver's left is +x.
    const auto corner = [&](float u, float v) {
        // The picture's left edge, u = 0, goes to the driver's left, and its top, v = 0, to the
        // head of the panel.
        return ModelVertex{lerp(kPanelHead, kPanelFoot, v) + kRight * kPanelHalfWidth * (1 - 2 * u),
                           normal,
                           Color{},
                           {u, v}};
    };
    MeshBuilder mesh;
    mesh.triangle(corner(0, 0), corner(1, 0), corner(1, 1));
    mesh.triangle(corner(0, 0), corner(1, 1), corner(0, 1));
    return mesh;
}

/// The speedometer's needle turns in front of the panel's face, about the dial's centre.
void addSpeedNeedle(TemplateNode& panel, ModelShelf& shelf) {
    // Dial positions and radii are in units of the panel's height, four of which make its width,
    // so one unit is 0.1.
    constexpr float kPanelUnit = 2 * kPanelHalfWidth / 4;
    constexpr float kAboveFace = 0.002f;
    constexpr Color kAmber = Color::hex(0xF0B030);
    const Vec3 up = glm::normalize(kPanelHead - kPanelFoot);
    const Vec3 outwards = glm::normalize(glm::cross(kRight, kPanelHead - kPanelFoot));
    const Vec2 dial = kSpeedometer.center;
    // The same mapping as in panelFace, with u = dial.x / 4 and v = dial.y. A dial at x = 2 lands
    // on the panel's middle line. A change to one mapping must be made to the other, or the needle
    // leaves its dial.
    const Vec3 centre = lerp(kPanelHead, kPanelFoot, dial.y) +
                        kRight * kPanelHalfWidth * (1 - dial.x / 2) + outwards * kAboveFace;
    const float reach = kSpeedometer.radius * kPanelUnit;
    MeshBuilder needle;
    // The needle points along the node's up axis, with a short tail past the pivot, so turning the
    // node about its forward axis sweeps it over the dial.
    needle.cylinder(-kUp * reach * 0.15f, kUp * reach * 0.7f, reach * 0.035f, 4, kAmber);
    needle.cylinder({}, kForward * 0.001f, reach * 0.12f, 8, Color::hex(0x565C65));
    TemplateNode& pivot = panel.addChild("speedometer").place(centre, lookRotation(-outwards, up));
    pivot.add("SpeedNeedle", {{"sweep", kSpeedometer.sweep}});
    shelf.show(pivot, "needle", needle, {{"unlit", true}});
}

std::string addLever(TemplateNode& interior, const std::string& name, float x, Color grip,
                     ModelShelf& shelf) {
    constexpr Vec3 kOff{24, 0, 0};
    constexpr float kLength = 0.095f;
    MeshBuilder mesh;
    mesh.cylinder({}, kUp * kLength, 0.005f, 6, kSteel);
    mesh.cylinder({-0.026f, kLength, 0}, {0.026f, kLength, 0}, 0.012f, 10, grip);
    // The pivot is sunk 0.02 below the desk top, so the lever comes up through its slot. The node
    // starts at the "off" angle, and "on" is the same tilt the other way.
    TemplateNode& lever =
        interior.addChild(name).place({x, kDeskTop - 0.02f, kLeverZ}, fromEuler(kOff));
    shelf.show(lever, name, mesh, indoors())
        .add("CabControl", {{"_switchData", JsonFields{{"offAngle", kOff}, {"onAngle", -kOff}}}});
    return lever.reference();
}

// The light starts inactive, and the returned reference is the means to switch it.
std::string addCabLight(TemplateNode& interior) {
    return interior.addChild("cab light")
        .place({0, kCeiling - 0.12f, -0.1f})
        .deactivate()
        .add("CabComponent")
        .add("Light", {{"kind", Light::Kind::Point},
                       {"color", Color::hex(0xFFE2B0)},
                       {"intensity", 1.5f},
                       {"range", 1.7f}})
        .reference();
}

void addBonnets(TemplateNode& interior, const Locomotive& locomotive, Vec3 origin,
                ModelShelf& shelf) {
    MeshBuilder mesh;
    for (const Locomotive::Volume& volume : locomotive.volumes) {
        // The cab's views turn the exterior off, so volumes that the driver should see ahead are
        // repeated inside. They are modelled from the locomotive's origin, and moving them by
        // -origin undoes the place of the interior node.
        if (volume.seen_from_cab) mesh.append(volume.mesh(Detail::Near), placed(-origin));
    }
    // A locomotive with no such volume gets no "bonnet" node.
    if (!mesh.empty())
        shelf.show(interior.addChild("bonnet"), "bonnet", mesh, ModelShelf::paintwork());
}

}  // namespace

CabParts makeCab(TemplateNode& interior, const Locomotive& locomotive, Wipers& wipers,
                 ModelShelf& shelf) {
    const CabStyle style = readStyle(locomotive.source["cab"]);
    // x stays 0 wherever the driver sits, which keeps the room centred on the locomotive.
    const Vec3 origin{0, locomotive.eye.y, locomotive.eye.z};
    MeshBuilder room = walls(style);
    room.append(furnishing(style));
    shelf.show(interior.place(origin).deactivate(), "cab", room, indoors());
    addBonnets(interior, locomotive, origin, shelf);
    for (const Stencil& pane : windscreens(style))
        wipers.add(interior, "interior", roomOf(style), pane);

    // The panel is lit like the rest of the cab and differs by its texture alone.
    JsonFields dials = indoors();
    dials.emplace_back("texture",
                       shelf.picture("instruments", instrumentPanel(style.screens, style.glow)));
    // panelFace and addSpeedNeedle work about x = 0, so this node brings both in front of the
    // driver, where addConsole has put the housing.
    TemplateNode& panel = interior.addChild("instruments").place({style.driver_x, 0, 0});
    shelf.show(panel, "instruments", panelFace(), dials).add("CabComponent");
    addSpeedNeedle(panel, shelf);

    using enum CameraPermitType;
    // `eye` is given from the cab's origin. Adding `origin` makes it a place on the locomotive,
    // and the second point is the one looked at.
    const auto view = [&](CameraPermitType kind, Vec3 eye, Vec3 direction) {
        return Viewpoint{kind, origin + eye, origin + eye + direction, ExteriorState::OFF};
    };
    // Members of a braced list are evaluated in order, so the light, the throttle and the brake
    // are added to the interior in that sequence. As +x is the driver's left, the throttle is at
    // the right hand and the brake at the left.
    return {.instruments = panel.reference(),
            .light = addCabLight(interior),
            .throttle = addLever(interior, "throttle", style.driver_x - kLeverAside, kBlack, shelf),
            .brake = addLever(interior, "brake", style.driver_x + kLeverAside, kRed, shelf),
            .driver = view(Driver, {style.driver_x, 0, 0}, {0, -0.07f, -1}),
            .whole_cab = view(Cabin, {0.12f, 0.1f, 0.42f}, {-0.12f, -0.17f, -1}),
            .second_seat = view(ViewingArea, {kSecondSeat, 0, 0}, {-0.15f, -0.08f, -1})};
}

}  // namespace velmora
