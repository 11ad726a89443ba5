/*
 * Builds each plant as a list of meshes for rising distances, plainer the farther away. Leafy
 * crowns start as unit balls that are made lumpy, stretched into clumps and then shaded as a
 * whole; conifers are stacked cones, and grass is single triangles. Shading changes whatever the
 * mesh holds at that moment, so trunks are added after it. Builders that need chance start their
 * own Dice from a fixed word, so the order in which plants are built does not matter.
 */
#include "content/routes/scenery/models/plants.h"

#include "content/kit/noise.h"
#include "content/routes/scenery/parts.h"

namespace velmora {

namespace {

constexpr float kMiddleDistance = 48;
constexpr float kFarDistance = 120;
/// Trunks reach this far down, so that they meet sloping ground.
constexpr float kRoot = -0.7f;

constexpr Color kBark = Color::hex(0x62492F);
constexpr Color kOakLeaves = Color::hex(0x5F9A3E);
constexpr Color kPoplarLeaves = Color::hex(0x7BAB45);
constexpr Color kSpruceNeedles = Color::hex(0x35734A);
constexpr Color kLarchNeedles = Color::hex(0x7FA648);
constexpr Color kPineNeedles = Color::hex(0x4A8248);

struct Clump {
    Vec3 center;
    Vec3 radii;
};

// Both ends are open: the foot is hidden in the ground, and the top has to end inside the crown.
void addTrunk(MeshBuilder& mesh, float height, float radius, int sides) {
    mesh.cone({0, kRoot, 0}, {0, height, 0}, radius, radius * 0.55f, sides,
              {.color = kBark, .smooth_below = 130, .capped = false});
}

/// Darkens leaves towards the bottom, and turns their normals outwards as on one soft crown.
void shadeCrown(MeshBuilder& leaves, float bottom, float top, float softness) {
    const Vec3 heart(0, lerp(bottom, top, 0.3f), 0);
    leaves.edit([&](ModelVertex& vertex) {
        vertex.color =
            shaded(vertex.color, lerp(0.66f, 1.12f, inverseLerp(bottom, top, vertex.position.y)));
        // The tiny lift keeps a vertex right at the heart from giving a zero vector, which cannot
        // be normalized.
        const Vec3 outward = glm::normalize(vertex.position - heart + kUp * 0.01f);
        vertex.normal = glm::normalize(lerp(vertex.normal, outward, softness) + kUp * 0.25f);
    });
}

// The ball gets its lumps at unit size and is stretched to the clump's radii afterwards, so lumps
// grow with the clump. With fewer than five sides neither profile applies, and nothing is added.
void addClump(MeshBuilder& leaves, const Clump& clump, int sides, Color color, Dice& dice) {
    MeshBuilder ball;
    if (sides > 5) {
        ball.lathe({{0, -0.85f}, {0.8f, -0.55f}, {1, 0.08f}, {0.68f, 0.72f}, {0, 1}}, sides,
                   {.color = color, .smooth_below = 90});
    } else if (sides == 5) {
        ball.lathe({{0, -0.9f}, {1.05f, -0.42f}, {0.88f, 0.52f}, {0, 1}}, sides,
                   {.color = color, .smooth_below = 90});
    }
    const auto seed = static_cast<std::uint64_t>(dice.below(1000));
    ball.edit([&](ModelVertex& vertex) {
        const Vec3 p = vertex.position;
        // The noise depends on position alone, so vertices that share a corner move together and
        // the skin does not tear. Height is mixed into both coordinates, so the lumps vary upwards
        // as well.
        vertex.position *= 1 + 0.16f * smoothNoise(Vec2(p.x + 3 * p.y, p.z - 2 * p.y) * 2.0f, seed);
    });
    leaves.append(ball, placed(clump.center, angleAxis(dice.between(0, 360), kUp), clump.radii));
}

// The trunk ends in the middle of the first clump, so there must be at least one.
struct Crown {
    Color color;
    std::vector<Clump> clumps;
    int sides;
};

MeshBuilder leafyTree(const Crown& crown, float trunk_radius, int trunk_sides) {
    Dice dice("crown");
    MeshBuilder mesh;
    float bottom = crown.clumps[0].center.y;
    float top = bottom;
    for (const Clump& clump : crown.clumps) {
        const float shade = crown.clumps.size() > 1 ? dice.between(0.9f, 1.1f) : 1;
        addClump(mesh, clump, crown.sides, shaded(crown.color, shade), dice);
        // The clumps of the near oak span 1.7 to 6.4, and the shading runs over that range.
        bottom = std::min(bottom, clump.center.y - clump.radii.y);
        top = std::max(top, clump.center.y + clump.radii.y);
    }
    shadeCrown(mesh, bottom, top, 0.45f);
    // Added after the shading, so that it keeps its plain bark colour. Zero sides mean no trunk.
    if (trunk_sides > 0) addTrunk(mesh, crown.clumps[0].center.y, trunk_radius, trunk_sides);
    return mesh;
}

/// For the far distance: a crown that comes down to the ground, with no underside and no trunk.
MeshBuilder dome(Color color, float radius, float height) {
    MeshBuilder mesh;
    mesh.lathe({{radius * 0.95f, 0}, {radius, height * 0.7f}, {0, height}}, 4,
               {.color = color, .smooth_below = 120, .capped = false});
    shadeCrown(mesh, 0, height, 0.45f);
    return mesh;
}

// `trunk_sides` settles more than the trunk: at 0 the needles start on the ground, and above 3 the
// skirts get undersides.
MeshBuilder conifer(Color needles, int tiers, int sides, int trunk_sides) {
    constexpr float kHeight = 8.4f;
    constexpr float kRadius = 2.1f;
    const float lowest = trunk_sides > 0 ? 0.9f : 0;
    MeshBuilder mesh;
    for (int tier = 0; tier < tiers; ++tier) {
        const float share = static_cast<float>(tier) / tiers;
        const float bottom = lerp(lowest, kHeight * 0.92f, share);
        // Each skirt reaches 1.75 steps up, into the next one, so that no gap shows. Of five above
        // a trunk, the first spans 0.9 to 3.5 and the second starts at 2.3.
        const float top = lerp(lowest, kHeight, share + 1.75f / tiers);
        const float radius = kRadius * (1 - 0.82f * share);
        MeshBuilder skirt;
        // A trunk shows the lowest branches from beneath.
        skirt.cone({0, bottom, 0}, {0, top, 0}, radius, 0, sides,
                   {.color = needles, .smooth_below = 100, .capped = trunk_sides > 3});
        skirt.edit([&](ModelVertex& vertex) {
            // The light hem of a skirt stands out against the darker upper part of the one below.
            vertex.color = shaded(vertex.color, vertex.position.y > bottom + 0.1f ? 0.88f : 1.08f);
        });
        mesh.append(skirt, placed(Vec3(0), 37.0f * tier));
    }
    // Starting at -2 spares the lowest needles the darkest shade: at 0.9 the factor is about 0.79.
    // The low softness leaves the cones their edges.
    shadeCrown(mesh, -2, kHeight, 0.15f);
    if (trunk_sides > 0) addTrunk(mesh, 2, 0.24f, trunk_sides);
    return mesh;
}

PropModel coniferModel(std::string name, Color needles) {
    return {std::move(name),
            {{0, conifer(needles, 5, 7, 4)},
             {kMiddleDistance, conifer(needles, 3, 5, 3)},
             {kFarDistance, conifer(needles, 1, 5, 0)}}};
}

/// Blades that lean outwards, lit like the ground that they grow from.
MeshBuilder blades(int count, float height, Color root, Color tip) {
    Dice dice("blades");
    MeshBuilder mesh;
    for (int blade = 0; blade < count; ++blade) {
        // Five blades stand 72 degrees apart; up to 30 more breaks the pattern without letting two
        // change places.
        const auto turn = mesh.at(placed(Vec3(0), 360.0f * blade / count + dice.between(0, 30)));
        const float out = dice.between(0.05f, 0.3f);
        const ModelVertex left{{-0.05f, -0.05f, out}, kUp, root};
        const ModelVertex right{{0.05f, -0.05f, out}, kUp, root};
        const ModelVertex top{{0, height * dice.between(0.6f, 1), out + 0.12f}, kUp, tip};
        // Drawn twice with the corners in opposite order, so that the blade shows from both sides.
        mesh.triangle(left, top, right);
        mesh.triangle(right, top, left);
    }
    return mesh;
}

}  // namespace

PropModel oakModel() {
    const Crown near{kOakLeaves,
                     {{{0, 4.5f, 0}, {2.1f, 1.9f, 2.1f}},
                      {{1.5f, 3.2f, 0.5f}, {1.6f, 1.35f, 1.6f}},
                      {{-1.2f, 3.4f, 1.1f}, {1.55f, 1.4f, 1.55f}},
                      {{-0.4f, 3.0f, -1.5f}, {1.6f, 1.3f, 1.6f}}},
                     6};
    // One clump stands in for four with nearly their outline, 1.45 to 6.35 high, so the change of
    // level shows little.
    const Crown middle{kOakLeaves, {{{0, 3.9f, 0}, {2.75f, 2.45f, 2.75f}}}, 5};
    return {"oak",
            {{0, leafyTree(near, 0.36f, 5)},
             {kMiddleDistance, leafyTree(middle, 0.4f, 3)},
             {kFarDistance, dome(kOakLeaves, 2.9f, 6.3f)}}};
}

PropModel poplarModel() {
    const Crown near{
        kPoplarLeaves, {{{0, 3.8f, 0}, {1.35f, 2.8f, 1.35f}}, {{0.15f, 6.4f, 0}, {1, 2.6f, 1}}}, 6};
    const Crown middle{kPoplarLeaves, {{{0, 4.9f, 0}, {1.3f, 4.1f, 1.3f}}}, 5};
    return {"poplar",
            {{0, leafyTree(near, 0.24f, 4)},
             {kMiddleDistance, leafyTree(middle, 0.26f, 3)},
             {kFarDistance, dome(kPoplarLeaves, 1.25f, 9)}}};
}

PropModel spruceModel() {
    return coniferModel("spruce", kSpruceNeedles);
}

PropModel larchModel() {
    return coniferModel("larch", kLarchNeedles);
}

PropModel pineModel() {
    const Crown near{kPineNeedles,
                     {{{0, 6.3f, 0}, {1.9f, 1.0f, 1.9f}},
                      {{1.1f, 5.1f, 0.3f}, {1.5f, 0.75f, 1.5f}},
                      {{-1, 4.6f, -0.5f}, {1.4f, 0.7f, 1.4f}}},
                     6};
    const Crown middle{kPineNeedles, {{{0, 5.6f, 0}, {2.3f, 1.65f, 2.3f}}}, 5};
    // The far dome fills the bare space under the crown, which began near 3.95, so it takes over
    // 30 later than for the other trees.
    return {"pine",
            {{0, leafyTree(near, 0.26f, 4)},
             {kMiddleDistance, leafyTree(middle, 0.3f, 3)},
             {kFarDistance + 30, dome(kPineNeedles, 2.2f, 7)}}};
}

// Both clumps reach below the ground (0.45 - 0.8 = -0.35), so no gap shows although there is no
// trunk.
PropModel bushModel() {
    const Crown near{
        kOakLeaves,
        {{{0, 0.45f, 0}, {0.9f, 0.8f, 0.9f}}, {{0.75f, 0.25f, 0.3f}, {0.65f, 0.55f, 0.65f}}},
        5};
    return {"bush",
            {{0, leafyTree(near, 0, 0)},
             {kMiddleDistance, dome(kOakLeaves, 0.95f, 1.2f)},
             {kFarDistance, {}}}};
}

PropModel tuftModel() {
    return {"tuft",
            {{0, blades(5, 0.36f, Color::hex(0x5C8A38), Color::hex(0xA2BE60))}, {30, {}}},
            false};
}

PropModel flowersModel() {
    MeshBuilder mesh = blades(3, 0.3f, Color::hex(0x5C8A38), Color::hex(0x86AC50));
    Dice dice("flowers");
    for (int bloom = 0; bloom < 4; ++bloom) {
        const Vec3 head{dice.between(-0.4f, 0.4f), dice.between(0.12f, 0.26f),
                        dice.between(-0.4f, 0.4f)};
        const Color petals = Color::hex(bloom % 2 == 0 ? 0xFFF8E8 : 0xFFD84A);
        mesh.cone(head, head + kUp * 0.06f, 0.07f, 0, 3, {.color = petals, .capped = false});
    }
    return {"flowers", {{0, mesh}, {30, {}}}, false};
}

}  // namespace velmora
