/*
 * Scatters plants and rocks over a route's land and hands them to the scenery as props.
 * `addVegetation` first walks both sides of the corridor's strips, then a jittered grid of places
 * in the terrain's parcels. Both passes ask the site for free ground, let noise or land cover
 * decide what grows there, and end in `put`. They share one `Dice`, so adding, removing or
 * reordering a draw changes the plants that follow.
 */
#include "content/routes/scenery/country/country.h"
#include "content/routes/scenery/country/land_use.h"

namespace velmora {

namespace {

/// The share of a wood's places that have a tree falls between these distances from the line,
/// and its trees grow larger to make up for it.
constexpr float kDenseWoods = 40;
constexpr float kSparseWoods = 190;
constexpr float kFarthestTree = 290;
constexpr int kPlacesAcrossParcel = 10;
/// A crown must not reach the wires.
constexpr float kTreeClearance = 4.2f;
// Compared with the upward part of the ground's normal, so a larger value demands flatter ground:
// 0.66 is a slope of about 49 degrees.
constexpr float kSteepestWood = 0.66f;

using enum Prop;
/// What a wood is drawn from, in the order of `Landscape`.
const std::array<std::vector<Prop>, 3> kSpecies{{
    {spruce, oak, oak, oak, oak, poplar},
    {pine, pine, oak, oak},
    {spruce, spruce, spruce, spruce, larch, larch},
}};
constexpr std::array kLeafTints{Color{1, 1, 1}, Color{0.86f, 0.92f, 0.86f}, Color{1, 0.96f, 0.72f},
                                Color{0.78f, 0.88f, 0.9f}, Color{0.94f, 1, 0.84f}};

/// How likely a place is to have a tree.
float treeShareOf(Cover cover) {
    switch (cover) {
        case Cover::wood: return 1;
        case Cover::gardens: return 0.26f;
        case Cover::city: return 0.16f;
        case Cover::rock: return 0.02f;
        case Cover::meadow: return 0.022f;
        case Cover::pasture: return 0.005f;
        default: return 0;
    }
}

class Gardener {
public:
    Gardener(Site& site, const LandUse& use)
        : site(site), use(use), dice(site.diceFor("vegetation")) {}

    void plant(const Parcel& parcel) {
        for (int x = 0; x < kPlacesAcrossParcel; ++x) {
            for (int y = 0; y < kPlacesAcrossParcel; ++y) {
                // The margin of 0.1 keeps places in neighbouring cells at least 0.2 cells apart
                // along the axis that separates them, so the grid is hidden without trees merging.
                // Dividing by the cell count turns this into a share of the parcel.
                const Vec2 own{x + dice.between(0.1f, 0.9f), y + dice.between(0.1f, 0.9f)};
                const auto ground =
                    site.freeGround(parcel.at(own / float{kPlacesAcrossParcel}), 1.6f);
                if (ground && ground->land.bearing.outside < kFarthestTree) consider(*ground);
            }
        }
    }

    /// Grass, flowers, bushes and stands of trees on one side of the line.
    void plantVerge(const Strip& strip, float side) {
        for (float chainage = strip.extent().from; chainage < strip.extent().to; chainage += 2) {
            const Pose pose = strip.poseAt(chainage);
            // Picks a random spot beyond the strip's edge and yields nothing if the site has no
            // free ground there. With a half width of 3, the trees' range of 5 to 13 lands 8 to 16
            // from the middle. The shift of up to 1 along the line fills the step of 2 between
            // stations.
            const auto groundOut = [&](float least, float most, float radius) {
                const float out = strip.halfWidthAt(chainage) + dice.between(least, most);
                return site.freeGround(fromAbove(pose.at({side * out, 0, dice.between(-1, 1)})),
                                       radius);
            };
            // One slow wave along the line drives the verge, with a separate row of noise for
            // either side. At 0.5 a bush has a chance of 0.295 and a tree 0.125; a tree's chance
            // rises above zero only past about 0.22.
            const float growth = smoothNoise({chainage / 45, side * 9}, site.seed + 40);
            if (const auto ground = groundOut(0.3f, 4, 0.2f))
                put(growth < -0.2f ? flowers : tuft, *ground, 1.2f, 1);
            if (const auto ground = groundOut(0.2f, 6, 0.2f)) put(tuft, *ground, 1.3f, 2);
            if (const auto ground = groundOut(2, 8, 1.4f);
                ground && dice.chance(0.12f + 0.35f * growth))
                put(bush, *ground, 1, dice.below(2));
            const auto ground = groundOut(5, 13, kTreeClearance);
            if (ground && ground->normal.y > kSteepestWood && dice.chance(0.45f * growth - 0.1f)) {
                put(speciesAt(*ground), *ground, 0.85f, 0);
                // Of what is planted here, only verge trees are claimed. The parcels are planted
                // later, so the claim is in place when they look for free ground.
                site.claim(fromAbove(ground->position), 0);
            }
        }
    }

private:
    void consider(const Terrain::Point& ground) {
        const LandSample& land = ground.land;
        const bool is_rocky = site.plan.route.landscape != Landscape::lowland &&
                              (ground.normal.y < 0.85f || land.shore < 6);
        // Rocks are tried before the checks on clearance and slope, as they may lie where a tree
        // may not stand. When the roll fails, the place can still get a tree.
        if (is_rocky && land.bearing.outside < 100 && dice.chance(0.1f))
            return put(rock, ground, dice.between(0.6f, 1.8f), 0);
        if (land.bearing.outside < kTreeClearance || ground.normal.y < kSteepestWood) return;

        const Cover cover = use.coverAt(ground);
        const bool on_river_bank = land.shore < 9 && site.plan.route.landscape != Landscape::coast;
        const float remoteness = inverseLerp(kDenseWoods, kSparseWoods, land.bearing.outside);
        // The bank raises poor covers and leaves richer ones alone: meadow goes from 0.022 to
        // 0.16, gardens stay at 0.26. Halfway between dense and sparse, at 115 from the line, the
        // factor is 0.595, so a meadow bank ends near 0.095.
        const float share = std::max(treeShareOf(cover), on_river_bank ? 0.16f : 0) *
                            lerp(0.85f, 0.34f, remoteness);
        if (!dice.chance(share)) return;
        const bool in_wood = cover == Cover::wood;
        const bool in_town = cover == Cover::gardens || cover == Cover::city;
        put(speciesAt(ground), ground,
            in_wood   ? lerp(1.05f, 1.55f, remoteness)
            : in_town ? 0.75f
                      : 1.1f,
            in_wood && dice.chance(0.3f) ? 1 + dice.below(2) : 0);
    }

    /// Trees of a kind stand together.
    Prop speciesAt(const Terrain::Point& ground) {
        const auto& species = kSpecies.at(static_cast<std::size_t>(site.plan.route.landscape));
        // Noise that changes slowly over the ground picks the slot, and the dice blur the borders
        // between stands. With six slots, a draw of 0.5 gives slot 3. The upper clamp matters: a
        // draw of 1 would index one past the end.
        const float draw = 0.5f +
                           0.6f * smoothNoise(fromAbove(ground.position) / 70.0f, site.seed + 41) +
                           dice.between(-0.2f, 0.2f);
        return species[static_cast<std::size_t>(std::clamp(draw, 0.0f, 0.999f) *
                                                static_cast<float>(species.size()))];
    }

    void put(Prop prop, const Terrain::Point& ground, float size, int detail) {
        const Color tint = prop == rock || prop == flowers ? Color{} : dice.pick(kLeafTints);
        // On a slope it is set in, so that its lower side meets the ground.
        const float sunk =
            prop == rock || prop == bush ? size * glm::length(fromAbove(ground.normal)) * 0.6f : 0;
        site.scenery.plant(prop, {ground.position - kUp * sunk, dice.between(0, 360),
                                  size * dice.between(0.75f, 1.2f), tint, detail});
    }

    // Both are borrowed, so the site and the land use must outlive the gardener.
    Site& site;
    const LandUse& use;
    Dice dice;
};

}  // namespace

void addVegetation(Site& site, const LandUse& use) {
    Gardener gardener(site, use);
    for (const Strip& strip : site.corridor.strips()) {
        for (const float side : {-1.0f, 1.0f}) gardener.plantVerge(strip, side);
    }
    for (const Parcel& parcel : site.terrain.parcels()) gardener.plant(parcel);
}

}  // namespace velmora
