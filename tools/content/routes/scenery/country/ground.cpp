/*
 * Turns the terrain's triangles into a mesh of earth and a mesh of water, and adds both to the
 * scenery. addGround lays water over each triangle with a corner past the shore, skips earth that
 * lies well under the surface, and asks LandUse for one cover per triangle. groundColor then tints
 * corners by cover, noise, snow, shore and railway. As cover belongs to the triangle and tint to
 * the corner, fields have sharp edges while snow and sand fade.
 */
#include "content/routes/scenery/country/ground.h"

#include "content/routes/plan/track_measures.h"
#include "content/routes/scenery/country/country.h"

namespace velmora {

namespace {

/// In the order of `Cover`.
constexpr std::array kCoverColors{
    Color::hex(0x7FAA4E), Color::hex(0x6CA048), Color::hex(0xD6BC66), Color::hex(0xD2CB4C),
    Color::hex(0x8E6E4C), Color::hex(0x5C9440), Color::hex(0x456E36), Color::hex(0x76A64E),
    Color::hex(0xA5A49A), Color::hex(0x7BA04A), Color::hex(0x9A968E),
};
constexpr Color kDryGrass = Color::hex(0xA5B25C);
constexpr Color kCess = Color::hex(0x8E897E);

constexpr Color kChalk = Color::hex(0xD2C9B0);
constexpr Color kSand = Color::hex(0xE0D0A0);
constexpr Color kMud = Color::hex(0x8A8A5C);
constexpr Color kSnow = Color::hex(0xF2F5F8);
constexpr Color kShallows = Color::hex(0x5FAAA8);
constexpr Color kDeepWater = Color::hex(0x1F5F8E);

bool isGrass(Cover cover) {
    return cover == Cover::meadow || cover == Cover::pasture || cover == Cover::gardens ||
           cover == Cover::verge;
}

// Works with `from` above `to` as well, which turns the ramp round: ramp(9, 4, value) is 0 at 9
// and 1 at 4.
float ramp(float from, float to, float value) {
    return glm::smoothstep(0.0f, 1.0f, inverseLerp(from, to, value));
}

// The corner is moved to the water level, and its old height gives the depth. A depth of 1.05 lies
// halfway between -0.5 and 2.6, so it mixes the two colours evenly.
ModelVertex waterVertex(const Terrain::Point& point, float level) {
    return {atHeight(fromAbove(point.position), level), kUp,
            lerp(kShallows, kDeepWater, ramp(-0.5f, 2.6f, level - point.position.y))};
}

}  // namespace

Color groundColor(const Site& site, const Terrain::Point& ground, Cover cover) {
    const Landscape landscape = site.plan.route.landscape;
    const LandSample& land = ground.land;
    const Vec2 place = fromAbove(ground.position);
    const float patches = fractalNoise(place / 34.0f, 2, site.seed + 30);
    Color color = kCoverColors.at(static_cast<std::size_t>(cover));
    if (cover == Cover::rock && landscape == Landscape::coast) color = kChalk;
    if (isGrass(cover)) color = lerp(color, kDryGrass, ramp(0, 1.1f, patches));
    color = shaded(color, 1 + 0.06f * smoothNoise(place / 15.0f, site.seed + 31));

    // Noise shifts the snow line: with `patches` at 0 snow begins at 76, with 0.5 at 67.
    if (landscape == Landscape::mountain)
        color = lerp(color, kSnow, ramp(76, 88, land.altitude + 18 * patches));
    const bool is_beach = landscape == Landscape::coast;
    // The ground must be both near the water and low above it, so a cliff top keeps its colour. On
    // a coast, 6.5 from the shore and 1 above the water gives 0.5 * 1, half sand.
    color = lerp(color, is_beach ? kSand : kMud,
                 ramp(is_beach ? 9 : 3.5f, is_beach ? 4 : 0, land.shore) *
                     ramp(3, 1.5f, land.height - land.water_level));
    const bool on_formation =
        land.bearing.outside < 0.5f && std::abs(land.height - land.bearing.rail_height) < 1;
    const bool in_station = std::abs(land.bearing.offset) > measures::kLoopLine;
    return on_formation ? lerp(color, kCess, in_station ? 1 : 0.3f) : color;
}

void addGround(Site& site, const LandUse& use) {
    constexpr float kHiddenDepth = 0.3f;
    MeshBuilder earth;
    MeshBuilder water;
    for (const Terrain::Triangle& triangle : site.terrain.triangles()) {
        const auto corner = [&](std::size_t index) -> auto& {
            return site.terrain.points()[triangle[index]];
        };
        // The corner with the lowest `shore` sets one level for the whole triangle, which keeps
        // its water flat.
        const LandSample& wettest = corner(std::ranges::min({0, 1, 2}, {}, [&](int i) {
                                        return corner(i).land.shore;
                                    })).land;
        const float level = wettest.water_level;
        if (wettest.shore < 0)
            water.triangle(waterVertex(corner(0), level), waterVertex(corner(1), level),
                           waterVertex(corner(2), level));
        const float highest =
            std::max({corner(0).position.y, corner(1).position.y, corner(2).position.y});
        // Earth stays where a corner reaches within 0.3 of the surface, so that no gap opens along
        // the waterline.
        if (wettest.shore < 0 && highest < level - kHiddenDepth) continue;

        const Cover cover = use.coverAt(site.terrain.middleOf(triangle));
        const auto vertex = [&](std::size_t index) {
            return ModelVertex{corner(index).position, corner(index).normal,
                               groundColor(site, corner(index), cover)};
        };
        if (cover == Cover::rock) {
            // Faceted, and each face in a shade of its own.
            const float shade = 0.88f + 0.2f * cellNoise(triangle[0], triangle[1], site.seed);
            earth.triangle(corner(0).position, corner(1).position, corner(2).position,
                           shaded(vertex(0).color, shade));
        } else {
            earth.triangle(vertex(0), vertex(1), vertex(2));
        }
    }
    site.scenery.add(Layer::ground, earth);
    site.scenery.add(Layer::water, water);
}

}  // namespace velmora
