/*
 * Builds a landscape out of shapes made in code. Each part fills a MeshBuilder, and show turns it
 * into one renderer that can draw many placed copies, so all the trees share one. The ground's
 * height is a function of x and z, which the woods use as well to stand on it. The constructor
 * adds the scenery first, then the camera with its headlight, and last the sky and precipitation
 * that setConditions changes.
 */
#include "support/countryside.h"

#include "content/kit/mesh_builder.h"
#include "platform/graphics/effects/particle_system.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/noise_picture.h"
#include "platform/graphics/scatter.h"
#include "platform/scene/object.h"

namespace velmora::test {
namespace {

using Placement = Placements::Placement;

constexpr float kHalfWidth = 320;
// The x of each track's centre line. The camera looks along the first, and the train stands on the
// second.
constexpr std::array kTracks{0.0f, -2.3f};
constexpr Vec3 kPond{-24, -0.6f, 42};
constexpr Color kSteel = Color::hex(0x68707A);
constexpr Color kLitWindow = Color::hex(0x38485C, 0);

Asset<Mesh> meshOf(const MeshBuilder& shape) {
    Geometry geometry;
    // The builder's corners are used as they come, with none shared, so the indexes simply count
    // up. Each is taken before its vertex is added, which makes the first one 0.
    for (const ModelVertex& corner : shape.vertices()) {
        geometry.indices.push_back(geometry.vertices.size());
        geometry.vertices.push_back({corner.position, corner.normal, corner.uv,
                                     toPixel({corner.color.rgb(), corner.color.a})});
    }
    return std::make_shared<Mesh>(std::move(geometry));
}

// The renderer is returned so that callers can still change its shadow or its levels of detail.
MeshRenderer& show(const MeshBuilder& shape, Material material = {},
                   std::vector<Placement> copies = {}) {
    MeshRenderer& renderer = Object::create("Piece").add<MeshRenderer>();
    renderer.mesh = meshOf(shape);
    renderer.material = std::move(material);
    renderer.instances = Placements(std::move(copies));
    return renderer;
}

std::vector<Placement> alongTracks(float spacing) {
    std::vector<Placement> row;
    for (const float x : kTracks) {
        // A spacing of 20 gives z from -60 to 300, which is 19 copies on each track.
        for (float z = -60; z < kHalfWidth; z += spacing) row.push_back(Placement::at({x, 0, z}));
    }
    return row;
}

float fieldNoise(float x, float z, int cells) {
    // Maps -320..320 to 0.5..1.5, so the noise is never asked for a negative coordinate inside the
    // landscape.
    return tilingNoise(Vec2(x, z) / (2 * kHalfWidth) + 1.0f, cells, 2, 1);
}

// Up to 25 from the centre line the hills are zero and the ground lies at -0.3, which leaves a
// level strip for the tracks and the halt. From 130 outwards they have their full height. The
// pond's bowl starts 20 from its centre: at (-14, 42), 10 away, the ground is at -0.3 - 1.2 =
// -1.5.
Vec3 groundAt(float x, float z) {
    const float from_pond = glm::distance(Vec2(x, z), Vec2(kPond.x, kPond.z));
    const float hills =
        (7 + 16 * fieldNoise(x, z, 4)) * glm::smoothstep(25.0f, 130.0f, std::abs(x));
    return {x, std::max(hills, 0.0f) - 0.3f - 1.2f * inverseLerp(20, 10, from_pond), z};
}

void addGround() {
    constexpr float kCell = 8;
    constexpr float kTile = 80;
    for (float tile_z = -kHalfWidth; tile_z < kHalfWidth; tile_z += kTile) {
        for (float tile_x = -kHalfWidth; tile_x < kHalfWidth; tile_x += kTile) {
            std::vector<std::vector<Vec3>> rows;
            // The far edge is included, so a tile has 80 / 8 + 1 = 11 rows and repeats its
            // neighbour's border points. Height and colour depend on the position alone, so tiles
            // agree where they meet.
            for (float z = tile_z; z <= tile_z + kTile; z += kCell) {
                rows.emplace_back();
                for (float x = tile_x; x <= tile_x + kTile; x += kCell)
                    rows.back().push_back(groundAt(x, z));
            }
            MeshBuilder tile;
            tile.loft(rows, {.smooth_below = 60, .closed = false});
            tile.edit([](ModelVertex& vertex) {
                vertex.color = lerp(Color::hex(0x5E9440), Color::hex(0xA8B456),
                                    0.3f + fieldNoise(vertex.position.x, vertex.position.z, 16));
            });
            show(tile, {.grain = 0.25f}).casts_shadow = false;
        }
    }
    // The square sheet lies near -0.6. Its edges are at least 20 from the pond's centre, where the
    // ground at -0.3 covers them, so only the water in the bowl shows.
    MeshBuilder water;
    water.box(kPond, {40, 0.01f, 40}, Color::hex(0x2C5870));
    show(water, {.gloss = 1, .grain = 0.12f, .snow = 0}).casts_shadow = false;
}

void addTrack() {
    constexpr float kLength = 20;
    MeshBuilder bed;
    bed.prism({{-1.3f, -0.32f}, {-0.85f, -0.1f}, {0.85f, -0.1f}, {1.3f, -0.32f}}, 0, kLength,
              {.color = Color::hex(0x8C847A)});
    // Spaced by their own length, so the pieces join end to end.
    show(bed, {.grain = 0.5f, .grain_size = 0.04f, .snow = 0.7f}, alongTracks(kLength))
        .casts_shadow = false;

    // Centred at -0.035 and 0.07 high, the rails have their tops at y = 0, the height from which
    // the rest is measured.
    MeshBuilder rails;
    for (const float x : {-0.36f, 0.36f})
        rails.box({x, -0.035f, kLength / 2}, {0.04f, 0.07f, kLength}, kSteel);
    show(rails, {.gloss = 0.5f, .snow = 0}, alongTracks(kLength));

    MeshBuilder sleeper;
    sleeper.box({0, -0.09f, 0}, {1.25f, 0.04f, 0.13f}, Color::hex(0xB4ACA0));
    show(sleeper, {.snow = 0.5f}, alongTracks(0.4f)).levels = {{40, nullptr}};

    // The beam spans both masts: its middle is (1.6 - 3.9) / 2 = -1.15 and its width 1.6 + 3.9 =
    // 5.5.
    MeshBuilder portal;
    for (const float x : {1.6f, -3.9f}) portal.box({x, 1.6f, 0}, {0.12f, 4, 0.12f}, kSteel);
    portal.box({-1.15f, 3.4f, 0}, {5.5f, 0.08f, 0.08f}, kSteel);
    std::vector<Placement> portals;
    for (float z = 14; z < kHalfWidth; z += 28) portals.push_back(Placement::at({0, 0, z}));
    show(portal, {}, portals);
}

void addWoods() {
    // Stacks cones that get narrower and higher. With 3 tiers the lowest runs from 1 to 3.6 and
    // the top one from 3 to 5.4. A single tier runs from 1 to 5.4 with the same widest radius, so
    // the simple tree keeps the outline's height and width.
    const auto fir = [](int sides, int tiers) {
        MeshBuilder tree;
        tree.cylinder({0, -0.3f, 0}, {0, 1.2f, 0}, 0.14f, 3, Color::hex(0x5C4430));
        for (int tier = 0; tier < tiers; ++tier) {
            const float share = static_cast<float>(tier) / static_cast<float>(tiers);
            tree.cone({0, 1 + 3 * share, 0}, {0, 5.4f - (tiers - 1 - tier) * 0.9f, 0}, 1.5f - share,
                      0, sides, {.color = shaded(Color::hex(0x36703E), 1 + share * 0.3f)});
        }
        return tree;
    };
    Scatter scatter(1);
    std::vector<Placement> trees;
    // Counts only the trees that were placed; a refused spot is tried again elsewhere.
    while (trees.size() < 1500) {
        const Vec3 spot = groundAt(scatter.between(-220, 220), scatter.between(-80, kHalfWidth));
        // Keeps the tracks clear, and the pond, where the ground sinks below its usual -0.3; the
        // extra 0.01 allows for rounding. The swapped x and z give the clearings a pattern of
        // their own, apart from the hills.
        if (std::abs(spot.x) < 13 || spot.y < -0.31f || fieldNoise(spot.z, spot.x, 8) < 0.08f)
            continue;
        trees.push_back(Placement::at(
            spot, angleAxis(scatter.between(0, 360), kUp), Vec3(scatter.between(0.7f, 1.4f)),
            {scatter.between(0.7f, 1), scatter.between(0.85f, 1), 0.85f}));
    }
    show(fir(7, 3), {}, trees).levels = {{70, meshOf(fir(5, 1))}};
}

void addHalt() {
    MeshBuilder house;
    // Reaches from -0.3, the level ground, to 2.7, where the roof begins.
    house.box({0, 1.2f, 0}, {3.6f, 3, 6}, Color::hex(0xEADCC0));
    house.prism({{-2.1f, 2.7f}, {0, 4.1f}, {2.1f, 2.7f}}, -3.2f, 3.2f,
                {.color = Color::hex(0xA84C38)});
    // Each box passes right through the house and stands out 0.03 at both ends, so one box makes a
    // window in two opposite walls.
    for (const float y : {0.9f, 2.0f}) {
        for (const float z : {-2.0f, 0.0f, 2.0f})
            house.box({0, y, z}, {3.66f, 0.6f, 0.5f}, kLitWindow);
        for (const float x : {-0.9f, 0.9f}) house.box({x, y, 0}, {0.5f, 0.6f, 6.06f}, kLitWindow);
    }
    show(house, {},
         {Placement::at({7.5f, 0, 30}), Placement::at({16, 0, 44}, angleAxis(70, kUp)),
          Placement::at({9, 0, 70}), Placement::at({-11, 0, 80})});

    MeshBuilder platform;
    platform.block({0.95f, -0.3f, 16}, {4.6f, 0.35f, 90}, Color::hex(0xB8B4AC));
    Lamps& lamps = Object::create("Lamps").add<Lamps>();
    // Seven lamps, at z = 19 to 85. The posts start at 0.3, just inside the platform, whose top is
    // at 0.35, and each light hangs a little below its arm.
    for (float z = 19; z < 90; z += 11) {
        platform.box({3.4f, 1.5f, z}, {0.07f, 2.4f, 0.07f}, kSteel);
        platform.box({3.25f, 2.7f, z}, {0.4f, 0.07f, 0.14f}, kSteel);
        lamps.positions.emplace_back(3.15f, 2.62f, z);
    }
    platform.box({1.2f, 1, 11}, {0.07f, 2.6f, 0.07f}, kSteel);
    platform.box({1.2f, 2.3f, 11}, {0.3f, 0.7f, 0.14f}, Color::hex(0x181C20));
    show(platform, {.grain = 0.1f});

    // The lens and the shelter are shown separately because each needs a material of its own.
    MeshBuilder lens;
    lens.ellipsoid({1.2f, 2.45f, 11}, Vec3(0.1f), 8, {});
    show(lens, {.color = Color::hex(0x30FF70), .unlit = true, .halo = 0.3f});
    MeshBuilder shelter;
    shelter.box({3.8f, 1, 23}, {1, 1.3f, 3}, Color::hex(0x90B8C8, 0.3f));
    show(shelter, {.blend = Blend::Transparent, .gloss = 1, .snow = 0});
}

void addTrain() {
    MeshBuilder car;
    car.prism({{-0.72f, 0.4f},
               {-0.72f, 1.6f},
               {-0.5f, 1.92f},
               {0, 2},
               {0.5f, 1.92f},
               {0.72f, 1.6f},
               {0.72f, 0.4f}},
              0, 11.7f, {.color = Color::hex(0xC8362C), .smooth_below = 50});
    car.box({0, 0.25f, 5.85f}, {1.1f, 0.5f, 10}, Color::hex(0x24282C));
    // Slightly longer than the body, so it shows as a dark window at both ends of the car.
    car.box({0, 1.4f, 5.85f}, {1.1f, 0.45f, 11.74f}, Color::hex(0x202C3C));
    for (float z = 1.2f; z < 11; z += 1.15f)
        car.box({0, 1.3f, z}, {1.48f, 0.42f, 0.8f}, kLitWindow);
    std::vector<Placement> cars;
    // Four cars, at z = 17, 29, 41 and 53. Each is 11.7 long, which leaves a gap of 0.3.
    for (float z = 17; z < 60; z += 12) cars.push_back(Placement::at({kTracks[1], 0, z}));
    show(car, {.gloss = 0.3f, .snow = 0.3f}, cars);

    Object& exhaust = Object::create("Exhaust");
    exhaust.setPosition({kTracks[1], 2, 20});
    exhaust.add<ParticleSystem>().velocity = {0.5f, 2, 0};
}

}  // namespace

Countryside::Countryside() {
    addGround();
    addTrack();
    addWoods();
    addHalt();
    addTrain();

    Object& eye = Object::create("Eye");
    eye.setPosition({0, 1.5f, 0});
    eye.setEuler({2, 0, 0});
    camera = eye.add<Camera>();
    camera->field_of_view = 50;
    // A child of the eye, so the light moves and turns with the camera.
    Object& nose = eye.addChild("Headlight");
    nose.setLocalPosition({0, -0.5f, 0.5f});
    headlight = nose.add<Light>();
    headlight->kind = Light::Kind::Spot;
    headlight->color = Color::hex(0xFFF2D8);
    headlight->intensity = 3;
    headlight->range = 60;

    Object& air = Object::create("Air");
    sky = air.add<Sky>();
    precipitation = air.add<Precipitation>();
    // Comes last because it changes the sky and the precipitation created just above.
    setConditions(10, SkyMood::Fair);
}

void Countryside::setConditions(float hour, SkyMood mood) {
    sky->time_of_day = hour;
    sky->mood = mood;
    // In dry weather this says rain, which does not matter because the component is then disabled.
    precipitation->kind =
        mood == SkyMood::Snow ? Precipitation::Kind::Snow : Precipitation::Kind::Rain;
    precipitation->setEnabled(mood == SkyMood::Rain || mood == SkyMood::Storm ||
                              mood == SkyMood::Snow);
}

}  // namespace velmora::test
