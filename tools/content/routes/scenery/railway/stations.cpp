/*
 * Builds each station in coordinates from its middle and adds it to the scenery in one piece.
 * StationBuilder::build() gathers platforms, footbridge, main building and, at a terminus, the
 * head building in one set of parts, and places that set by the station's pose at the end.
 * Whatever exists twice is modelled once, for the right side or the +z end, and turned by 180 for
 * the other. Only the claims on the ground skip this route: they go to the site at once, so they
 * need coordinates that are already turned.
 */
#include <numbers>

#include "content/routes/scenery/models/buildings.h"
#include "content/routes/scenery/models/platform_furniture.h"
#include "content/routes/scenery/railway/railway.h"
#include "content/routes/scenery/railway/station_measures.h"
#include "content/routes/scenery/site.h"

namespace velmora {

using namespace measures;

namespace {

// Heights count from the rails, so the ground around a station is below zero.
constexpr float kGround = -kFormationDepth;
constexpr float kRampLength = 4;
// The deck lies one stair rise above the platform, and the bridge's legs are measured from the
// same rise.
constexpr float kBridgeDeck = kPlatformHeight + kStairRise;

constexpr Color kPaving = Color::hex(0xB0AAA0);
constexpr Color kCoping = Color::hex(0xDAD6CC);
constexpr Color kPlatformWall = Color::hex(0x7C746A);
constexpr Color kSafetyLine = Color::hex(0xF2C53D);
constexpr Color kWhite = Color::hex(0xF6F3EA);
constexpr std::array kPaints{0x3A8A68u, 0x2F68A8u, 0xC04A3Cu, 0x3598AEu};

/// One station, in coordinates from its middle.
class StationBuilder {
public:
    // The builder keeps references to the site, the plan and the name inside it, so it must not
    // outlive them. The dice are made from the member name, which therefore has to stay declared
    // before them.
    StationBuilder(Site& site, const StationPlan& station)
        : site(site),
          station(station),
          name(station.description.name),
          settlement(station.description.settlement),
          dice(site.diceFor(name)),
          paint(Color::hex(kPaints[station.description.id % kPaints.size()])) {}

    // Meant to run once for each builder, since it adds to the parts without clearing them first.
    void build() {
        for (const float side : {-1.0f, 1.0f}) {
            Parts platform;
            addSlab(platform[Layer::masonry]);
            for (const float end : {-1.0f, 1.0f})
                platform.append(furniture(side, end),
                                placed(kUp * kPlatformHeight, end > 0 ? 0 : 180));
            parts.append(platform, placed(kRight * side * kPlatformMiddle));
        }
        // The building stands on one side or the other, and the footbridge leads to it.
        const float side = station.buildingSide();
        Parts bridge;
        addFootbridge(bridge);
        parts.append(bridge, placed(Vec3(0), side > 0 ? 0 : 180));
        const HouseStyle style = buildingStyle();
        // The quarter turn lays the building's length along the line.
        parts.append(building(style, 1), placed({side * kBuilding, kGround, 0}, side * 90));
        // Nine circles of radius 4.5, 5 apart, overlap and cover the building's strip from -24.5
        // to 24.5 without a gap.
        for (float z = -20; z <= 20; z += 5) claim({side * kBuilding, 0, z}, 4.5f);
        if (station.closed_end != 0) addHead(style);
        site.scenery.add(parts, placedAt(site.plan.poseOf(station)));
    }

private:
    void claim(Vec3 local, float radius) {
        site.claim(fromAbove(site.plan.poseOf(station).at(local)), radius);
    }

    static void addSlabBetween(MeshBuilder& mesh, const std::vector<Mat4>& frames) {
        constexpr float kEdge = kPlatformWidth / 2;
        constexpr float kTop = kPlatformHeight;
        // Goes from the inner edge of the safety line out to the platform's edge, under the coping
        // and down the wall to below ground. Mirroring makes 12 points out of these 6.
        const Outline half{
            {kEdge - 0.42f, kTop}, {kEdge - 0.34f, kTop},        {kEdge, kTop},
            {kEdge, kTop - 0.1f},  {kEdge - 0.12f, kTop - 0.1f}, {kEdge - 0.12f, kGround - 0.2f}};
        const std::array colors{kSafetyLine,   kCoping,       kCoping,
                                kPlatformWall, kPlatformWall, kPlatformWall};
        mesh.sweep(mirroredOutline(half), frames,
                   {.color = kPlatformWall, .paint = [&](int ring, int side) {
                        // Sides 0 to 5 take the colours in order and 6 to 10 repeat them
                        // backwards, so side 10 is a safety line like side 0. Side 11 closes the
                        // outline across the top and must be tested first, because 10 - 11 would
                        // index before the array.
                        const Color color =
                            side == 11 ? kPaving : colors[std::min(side, 10 - side)];
                        // Every other ring is slightly darker, which makes the single slabs
                        // visible.
                        return shaded(color, ring % 2 == 0 ? 1 : 0.96f);
                    }});
    }

    void addSlab(MeshBuilder& mesh) const {
        constexpr float kSlabLength = 12;
        const auto reach = [&](float end) {
            // A closed end runs on to the concourse, an open one stops at kPlatformEnd.
            return end * (end == station.closed_end ? kConcourseStart : kPlatformEnd);
        };
        const auto ramp = [&](float end) {
            // Lowers the whole section until its top is level with the ground, 4 beyond the
            // platform's end. The sweep between this frame and the last level one is the ramp.
            return placed({0, kGround - kPlatformHeight, reach(end) + end * kRampLength});
        };
        const Stretch level{reach(-1), reach(1)};
        // Rounds to whole slabs and stretches them to fit: a length of 100 would give 8 slabs of
        // 12.5.
        const int slabs = roundToInt(level.length() / kSlabLength);
        std::vector<Mat4> frames;
        // The frames have to run from -z to +z, so this ramp comes before the level part and the
        // other one after it. A closed end gets none.
        if (station.closed_end != -1) frames.push_back(ramp(-1));
        for (int slab = 0; slab <= slabs; ++slab)
            frames.push_back(placed({0, 0, level.from + level.length() * slab / slabs}));
        if (station.closed_end != 1) frames.push_back(ramp(1));
        addSlabBetween(mesh, frames);
    }

    /// Of one half of a platform, with z running towards its end.
    Parts furniture(float side, float end) {
        constexpr float kCanopyStart = 10;
        const float canopy_end = settlement == Settlement::village ? 31 : 52;
        Parts half;
        const auto put = [&](const Parts& piece, float z, float heading = 0) {
            half.append(piece, placed({0, 0, z}, heading));
        };
        put(escalator(), kFootbridgeHalfWidth);
        put(canopy(canopy_end - kCanopyStart, paint), kCanopyStart);
        put(ticketKiosk(site.lettering, paint), kKiosk + 2, 180);
        // Counts back from the platform's end, so the lamps keep their places there whatever the
        // canopy's length. They stop 2 short of the canopy.
        for (float z = kPlatformEnd - 2; z > canopy_end + 2; z -= 11) put(platformLamp(), z);
        for (const float z : {17.0f, 31.0f, 45.0f, 65.0f, 77.0f}) put(benches(), z);
        for (const float z : {24.0f, 38.0f, 69.5f}) put(nameBoard(site.lettering, name), z);
        for (const float z : {43.0f, 80.0f}) put(planter(), z);
        half.append(clockFace(0.2f), placed({0, 1.85f, canopy_end - 0.2f}, 180));
        addPost(half[Layer::trim], {0, 2, canopy_end - 0.24f}, 0.2f, 0.04f, paint);
        // A track belongs to this platform if it lies on the same side of the line. The half for
        // the -z end is turned by 180 later, which swaps left and right, so the sign is multiplied
        // by the end to put the number on the track's side at both ends.
        for (const PlatformTrackPlan& track : station.platforms) {
            if (site.plan.tracks[track.track].offset * side > 0)
                addNumber(half, track.number, -track.side * end);
        }
        return half;
    }

    /// On the lamp post nearest to where the trains stop, on the side of its track.
    void addNumber(Parts& half, int number, float towards_track) {
        // Has to match the lamps in furniture(): the second one stands 2 + 11 in from the end.
        constexpr float kLampPost = kPlatformEnd - 13;
        // Two boards back to back, each moved 0.04 towards its own front.
        for (const float heading : {0.0f, 180.0f}) {
            half.append(
                signBoard(site.lettering, std::to_string(number), {0.42f, 0.42f}),
                placed({towards_track * 0.25f, 1.8f, kLampPost}, heading) * placed({0, 0, -0.04f}));
        }
    }

    /// Across both platforms, to the building on the right.
    void addFootbridge(Parts& parts) const {
        // The argument hides the member of the same name, so all this goes into the caller's
        // separate set, which build() then turns towards the building.
        constexpr float kFarEnd = -kPlatformMiddle - 1;
        // Comes to 10.5. The building's middle is 8.4 deep around 14.5, so its front is at 10.3
        // and the bridge ends 0.2 inside it.
        constexpr float kBuildingEnd = kBuilding - 4;
        MeshBuilder& mesh = parts[Layer::solid];
        mesh.block({kFarEnd, kBridgeDeck - 0.3f, -kFootbridgeHalfWidth},
                   {kBuildingEnd, kBridgeDeck, kFootbridgeHalfWidth}, kCoping);
        mesh.prism({{kFarEnd - 0.2f, kBridgeDeck + 1.4f},
                    {kBuildingEnd, kBridgeDeck + 1.4f},
                    {kBuildingEnd, kBridgeDeck + 1.56f},
                    {kFarEnd - 0.2f, kBridgeDeck + 1.56f}},
                   -1.2f, 1.2f, {.color = paint});
        mesh.block({kFarEnd - 0.06f, kBridgeDeck - 0.32f, -kFootbridgeHalfWidth},
                   {kFarEnd, kBridgeDeck + 1.4f, kFootbridgeHalfWidth}, paint);
        // The walls leave a doorway at the head of each flight.
        const std::array<Stretch, 3> walls{{{kFarEnd, -kPlatformMiddle - 0.6f},
                                            {0.6f - kPlatformMiddle, kPlatformMiddle - 0.6f},
                                            {kPlatformMiddle + 0.6f, kBuildingEnd}}};
        for (const float end : {-1.0f, 1.0f}) {
            const float z = end * kFootbridgeHalfWidth;
            for (const Stretch& wall : walls) {
                mesh.block({wall.from, kBridgeDeck - 0.34f, z},
                           {wall.to, kBridgeDeck + 0.5f, z + end * 0.07f}, paint);
                // Glass 0.9 high around 0.95 fills exactly the gap between the wall's top at 0.5
                // and the roof at 1.4.
                addPanel(parts[Layer::glass], {wall.middle(), kBridgeDeck + 0.95f, z},
                         {wall.length(), 0.9f}, Color::hex(0xBFE0F0, 0.35f));
                // At least one pane, because the number is a divisor. The stub of wall beyond the
                // far platform is only 0.4 long, and 0.4 / 1.2 rounds to 0.
                const int panes = std::max(roundToInt(wall.length() / 1.2f), 1);
                for (int i = 0; i <= panes; ++i)
                    addPost(mesh, {wall.from + wall.length() * i / panes, kBridgeDeck + 0.5f, z},
                            0.9f, 0.07f, kWhite);
            }
            // The legs end at the underside of the deck, which is 0.3 thick.
            for (const float x : {-kPlatformMiddle, kPlatformMiddle})
                addPost(mesh, {x, kPlatformHeight, z * 0.7f}, kStairRise - 0.3f, 0.24f, paint);
            parts.append(signBoard(site.lettering, name, {4.6f, 0.72f}),
                         placed(Vec3(0), end > 0 ? 180 : 0) *
                             placed({0, kBridgeDeck + 0.08f, -kFootbridgeHalfWidth - 0.14f}));
        }
        for (const float x : {-kPlatformMiddle, kPlatformMiddle})
            parts.lamps.emplace_back(x, kBridgeDeck + 1.3f, 0);
    }

    HouseStyle buildingStyle() {
        HouseStyle style = localStyle(site.plan.route.landscape, station.description.id + 1, dice);
        style.hip = 0;
        style.lit = 0.8f;
        return style;
    }

    /// A gabled middle with the clock and the name, between two wings. Its front is -z.
    Parts building(HouseStyle style, int extra_storeys) {
        // The settlement's number sets the scale: 0 gives wings 7 long with one storey, or two if
        // timbered, and 2 gives wings 15 long with three storeys.
        const int size = static_cast<int>(settlement);
        const float wing = 7.0f + 4.0f * size;
        Parts building;
        style.size = {wing, 5.5f};
        style.storeys = std::max(1 + size, style.timber ? 2 : 1);
        // The wings begin 3.4 from the middle, while the middle part reaches 3.5, so they overlap
        // by 0.1 and no gap shows.
        for (const float side : {-1.0f, 1.0f})
            building.append(house(style, dice), placed({side * (3.4f + wing / 2), 0, 0}));
        style.size = {8.4f, 7};
        // The middle part rises above the wings by the extra storeys but has at least four: wings
        // of one storey with one extra still give 4, wings of three with two extra give 5. The
        // style is a copy, so the caller's stays fit for the next building.
        style.storeys = std::max(style.storeys + extra_storeys, 4);
        style.chimney = false;
        building.append(house(style, dice), placed(Vec3(0), 90));
        const float eaves = style.storeys * kStoreyHeight;
        for (const float heading : {0.0f, 180.0f}) {
            // Puts clock, name and lamp just off the wall, which is 4.2 from the middle. Turning
            // first and moving afterwards serves both faces.
            const Mat4 front = placed(Vec3(0), heading) * placed({0, 0, -4.32f});
            building.append(clockFace(0.55f), front * placed({0, eaves + 0.65f, 0}));
            building.append(signBoard(site.lettering, name, {5, 0.7f}),
                            front * placed({0, kStoreyHeight + 0.1f, 0}));
            building.lamps.emplace_back(front * Vec4(0, 2.4f, -0.5f, 1));
        }
        return building;
    }

    /// The concourse and head building of a terminus.
    void addHead(const HouseStyle& style) {
        constexpr float kHalfWidth = kLoopLine + 3;
        constexpr float kHeadBuilding = kConcourseEnd + 3;
        Parts head;
        head[Layer::masonry].block({-kHalfWidth, kGround - 0.2f, kConcourseStart},
                                   {kHalfWidth, kPlatformHeight, kConcourseEnd + 0.5f}, kPaving);
        head.append(building(style, 2), placed({0, kPlatformHeight, kHeadBuilding}));
        // At a closed end the platform goes on past the last lamp that furniture() sets, so the
        // rest are added here.
        for (const float x : {-kPlatformMiddle, kPlatformMiddle}) {
            for (const float z : {95.0f, 107.0f, kConcourseStart + 3})
                head.append(platformLamp(), placed({x, kPlatformHeight, z}));
        }
        if (settlement == Settlement::city) addTrainShed(head);
        parts.append(head, placed(Vec3(0), station.closed_end > 0 ? 0 : 180));
        // The head was turned together with its parts, but a claim is not, so the closed end's
        // sign is applied by hand.
        for (float x = -20; x <= 20; x += 5) claim({x, 0, station.closed_end * kHeadBuilding}, 5);
    }

    void addTrainShed(Parts& head) const {
        constexpr float kHalfSpan = kLoopLine + 2.9f;
        constexpr Stretch kShed{12, kConcourseEnd};
        constexpr int kBays = 14;
        constexpr int kPanes = 12;
        // One hoop: a foot, 13 points of an arch and the other foot. The arch begins at a height
        // of 4 and reaches 4 + 6 = 10 in the middle, at pane 6.
        std::vector<Vec3> rib{{kHalfSpan, kGround, 0}};
        for (int pane = 0; pane <= kPanes; ++pane) {
            const float angle = std::numbers::pi_v<float> * pane / kPanes;
            rib.emplace_back(kHalfSpan * std::cos(angle), 4 + 6 * std::sin(angle), 0);
        }
        rib.emplace_back(-kHalfSpan, kGround, 0);
        MeshBuilder& mesh = head[Layer::solid];
        for (int bay = 0; bay <= kBays; ++bay) {
            // The placement applies to what is added while this object lives, that is, to one
            // hoop.
            const auto scope = mesh.at(placed({0, 0, kShed.from + kShed.length() * bay / kBays}));
            for (std::size_t i = 1; i < rib.size(); ++i)
                mesh.beam(rib[i - 1], rib[i], Vec2(bay == 0 ? 0.55f : 0.26f), paint);
        }
        // Leaves out the two feet, so rods run along the arch only. Glass needs two neighbouring
        // arch points and starts one later, which keeps the sides below a height of 4 open.
        for (std::size_t i = 1; i + 1 < rib.size(); ++i) {
            const Vec3 from = kForward * kShed.from;
            const Vec3 to = kForward * kShed.to;
            addRod(mesh, rib[i] + from, rib[i] + to, 0.1f, kWhite);
            if (i > 1)
                head[Layer::glass].quad(rib[i - 1] + from, rib[i] + from, rib[i] + to,
                                        rib[i - 1] + to, Color::hex(0xDDF0F8, 0.3f));
        }
    }

    Site& site;
    const StationPlan& station;
    const std::string& name;
    Settlement settlement;
    Dice dice;
    Color paint;
    Parts parts;
};

}  // namespace

void addStations(Site& site) {
    for (const StationPlan& station : site.plan.stations) StationBuilder(site, station).build();
}

}  // namespace velmora
