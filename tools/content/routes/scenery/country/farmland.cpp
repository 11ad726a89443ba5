/*
 * Dresses the farmland near the line with hedges, furrows, bales and animals, and fences the
 * railway's strips. One `Farmer` visits the parcels and then the strips, and adds its meshes to
 * the site's scenery. Its rolls come from one `Dice` in that order, so an added or removed roll
 * changes what follows. Each item is tested against free ground first, and breaks off or is left
 * out where the test fails.
 */
#include <utility>

#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/country/ground.h"

namespace velmora {

namespace {

/// From the line: how far out hedges stand at the lowest detail, and at all; and how far out
/// anything stands in the fields.
constexpr float kNearHedges = 70;
constexpr float kFarHedges = 200;
constexpr float kFieldDetail = 75;

constexpr Color kHedge = Color::hex(0x4A7F38);
constexpr Color kFieldWall = Color::hex(0xBDB8A8);
constexpr Color kFenceWood = Color::hex(0xB09A78);

// Besides fields this decides where hedges may stand, through `farmedGround`, so a hedge breaks
// off where the cover is of another kind.
bool isFarmed(Cover cover) {
    return isTilled(cover) || cover == Cover::meadow || cover == Cover::pasture;
}

void addFenceRails(MeshBuilder& mesh, Vec3 from, Vec3 to) {
    for (const float height : {0.26f, 0.5f}) {
        const Vec3 low = kUp * height;
        const Vec3 high = kUp * (height + 0.06f);
        mesh.quad(from + low, from + high, to + high, to + low, kFenceWood);
    }
}

class Farmer {
public:
    Farmer(Site& site, const LandUse& use) : site(site), use(use), dice(site.diceFor("farmland")) {}

    // Detail falls away with distance from the line: nothing beyond 200, only hedges from 75 to
    // 200, and the finer hedges within 70.
    void work(const Parcel& parcel) {
        const float distance = site.corridor.nearest(parcel.center()).outside;
        if (distance > kFarHedges) return;
        const Cover cover = use.coverOf(parcel);
        // Only the edges from corner 0 to corners 1 and 3 are hedged, so the other sides stay open
        // unless a neighbouring parcel has its own hedge there.
        for (const int corner : {1, 3}) {
            const bool hedged =
                site.plan.route.landscape != Landscape::mountain && dice.chance(0.72f);
            if (hedged) addHedge(parcel.corners[0], parcel.corners[corner], distance < kNearHedges);
        }
        if (distance > kFieldDetail) return;
        if (isTilled(cover)) addFurrows(parcel, cover);
        if (cover == Cover::wheat && dice.chance(0.6f)) scatter(parcel, Prop::bale, 9, 0.4f);
        if (cover == Cover::pasture && dice.chance(0.7f))
            scatter(parcel, dice.chance(0.55f) ? Prop::sheep : Prop::cow, 10, 0.22f);
    }

    /// Post and rail, along the edge of the railway's land.
    void fence(const Strip& strip, float side) {
        constexpr float kPanel = 4;
        constexpr float kFromFormation = 4.5f;
        std::vector<Vec3> feet;
        MeshBuilder mesh;
        for (float chainage = strip.extent().from; chainage < strip.extent().to;
             chainage += kPanel) {
            const Vec3 place = strip.poseAt(chainage).at(
                {side * (strip.halfWidthAt(chainage) + kFromFormation), 0, 0});
            const auto ground = site.freeGround(fromAbove(place), 0.3f);
            // A post is left out on occupied ground, on a span, too close to a formation, or on a
            // slope steeper than about 18 degrees. Clearing `feet` keeps the rails from bridging
            // the gap to the next post.
            if (!ground || strip.spanAt(chainage) != nullptr ||
                ground->land.bearing.outside < kFromFormation - 1 || ground->normal.y < 0.95f) {
                feet.clear();
                continue;
            }
            const Vec3 foot = ground->position;
            addRod(mesh, foot - kUp * 0.1f, foot + kUp * 0.62f, 0.05f, kFenceWood);
            if (!feet.empty()) addFenceRails(mesh, feet.back(), foot);
            feet.push_back(foot);
        }
        site.scenery.add(Layer::fine, mesh);
    }

private:
    // Accepts slopes up to about 32 degrees, more than the fence does.
    std::optional<Terrain::Point> farmedGround(Vec2 place, float radius) const {
        const auto ground = site.freeGround(place, radius);
        return ground && ground->normal.y > 0.85f && isFarmed(use.coverAt(*ground)) ? ground
                                                                                    : std::nullopt;
    }

    /// On the coast they are stone walls as often as not.
    void addHedge(Vec2 from, Vec2 to, bool is_near) {
        const bool is_wall = site.plan.route.landscape == Landscape::coast && dice.chance(0.5f);
        // An edge of 48 gets 15 steps when near and 8 when far.
        const int steps = roundToInt(glm::distance(from, to) / (is_near ? 3.2f : 6));
        const Vec3 right = atHeight(rightOf(to - from), 0);
        std::vector<std::vector<Vec3>> sections;
        for (int step = 0; step <= steps; ++step) {
            const auto ground =
                farmedGround(lerp(from, to, static_cast<float>(step) / steps), 1.5f);
            if (ground) {
                const Vec2 size = is_wall
                                      ? Vec2(0.3f, 0.6f)
                                      : Vec2(dice.between(0.6f, 0.95f), dice.between(0.85f, 1.45f));
                // The foot is sunk 0.3 into the ground, so that the hedge shows no gap beneath
                // where the ground dips between two sections.
                const Vec3 foot = ground->position - kUp * 0.3f;
                const Vec3 top = ground->position + kUp * size.y;
                sections.push_back({foot - right * size.x, top - right * size.x * 0.55f,
                                    top + right * size.x * 0.55f, foot + right * size.x});
                // The far chance is higher because the steps are longer: over a length of 100 it
                // comes to about 2.2 trees near and 1.7 far.
                if (!is_wall && dice.chance(is_near ? 0.07f : 0.1f)) addHedgerowTree(*ground);
            }
            // A gap or the last step closes the current run. `std::exchange` hands the sections
            // over and leaves an empty list for the next run, so two gaps in a row raise an empty
            // list.
            if (!ground || step == steps)
                raise(std::exchange(sections, {}), is_wall ? kFieldWall : kHedge, is_near);
        }
    }

    void raise(const std::vector<std::vector<Vec3>>& sections, Color color, bool is_near) {
        MeshBuilder mesh;
        mesh.loft(sections,
                  {.color = color,
                   .paint = [&](int, int side) { return side == 3 ? color.withAlpha(0) : color; },
                   .smooth_below = 80});
        mesh.edit([&](ModelVertex& vertex) {
            // Before the noise, an upward face is shaded by 1.12 and an upright one by 0.82, which
            // sets the top off from the sides.
            vertex.color = shaded(
                vertex.color, 0.82f + 0.3f * vertex.normal.y +
                                  0.1f * smoothNoise(fromAbove(vertex.position) / 4.0f, site.seed));
        });
        site.scenery.add(is_near ? Layer::hedges : Layer::far_hedges, mesh);
    }

    void addHedgerowTree(const Terrain::Point& ground) {
        // A tree needs a free radius of 5, where the hedge below it needed only 1.5, so some of
        // the trees rolled are dropped.
        if (!site.freeGround(fromAbove(ground.position), 5)) return;
        const Prop kind = dice.chance(0.8f) ? Prop::oak : Prop::poplar;
        site.scenery.plant(kind, {ground.position, dice.between(0, 360), dice.between(0.75f, 1.3f),
                                  shaded({}, dice.between(0.85f, 1))});
    }

    // Positions and widths are fractions of the parcel, so furrows scale with it. Each row is cut
    // into four pieces, the first from 0.04 to 0.27, and each piece is tested at its middle, so
    // that a row can stop at an obstacle and resume beyond it.
    void addFurrows(const Parcel& parcel, Cover cover) {
        constexpr int kPieces = 4;
        const int rows = cover == Cover::ploughed || cover == Cover::greens ? 20 : 9;
        const float width = rows > 9 ? 0.016f : 0.008f;
        const bool crosswise = dice.chance(0.5f);
        const auto at = [&](float across, float along) {
            return parcel.at(crosswise ? Vec2(along, across) : Vec2(across, along));
        };
        for (int row = 0; row < rows; ++row) {
            const float x = (row + 0.5f) / rows;
            for (int piece = 0; piece < kPieces; ++piece) {
                const float from = lerp(0.04f, 0.96f, static_cast<float>(piece) / kPieces);
                const float to = lerp(0.04f, 0.96f, (piece + 1.0f) / kPieces);
                const auto ground = farmedGround(at(x, (from + to) / 2), 5);
                if (!ground || ground->land.bearing.outside < 11) continue;
                const Color color = shaded(groundColor(site, *ground, cover), 0.85f);
                site.scenery.add(Layer::furrows,
                                 site.terrain.draped({at(x, from), at(x + width, from),
                                                      at(x + width, to), at(x, to)},
                                                     0.04f, color));
            }
        }
    }

    /// Around one spot of the parcel, `spread` of its width to each side.
    void scatter(const Parcel& parcel, Prop prop, int count, float spread) {
        // Keeping the centre `spread` away from the edges means that no shift leaves the parcel:
        // with 0.22 the centre lies between 0.22 and 0.78.
        const Vec2 center{dice.between(spread, 1 - spread), dice.between(spread, 1 - spread)};
        for (int i = 0; i < count; ++i) {
            const Vec2 shift{dice.between(-spread, spread), dice.between(-spread, spread)};
            if (const auto ground = farmedGround(parcel.at(center + shift), 1)) {
                site.scenery.plant(prop, {ground->position, dice.between(0, 360), 1.15f});
                // The claim comes after planting and makes the next `farmedGround` test see this
                // item, so they do not stand inside each other. `count` is therefore an upper
                // bound.
                site.claim(fromAbove(ground->position), 0.6f);
            }
        }
    }

    Site& site;
    const LandUse& use;
    Dice dice;
};

}  // namespace

// Fences come after the fields, so their posts also give way to the ground that `scatter` has
// claimed.
void addFarmland(Site& site, const LandUse& use) {
    Farmer farmer(site, use);
    for (const Parcel& parcel : site.terrain.parcels()) farmer.work(parcel);
    for (const Strip& strip : site.corridor.strips()) {
        for (const float side : {-1.0f, 1.0f}) farmer.fence(strip, side);
    }
}

}  // namespace velmora
