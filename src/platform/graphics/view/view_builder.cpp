#include "platform/graphics/view/view_builder.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <bit>
#include <limits>
#include <memory>

#include "platform/graphics/camera.h"
#include "platform/graphics/effects/particle_system.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/view/batching.h"
#include "platform/graphics/view/shadow_squares.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/sky/sky.h"

namespace velmora {
namespace {

/// Under a weaker sun shadows could not be made out.
constexpr float kWeakestShadowLight = 0.15f;

void addLocalLight(SceneView& view, const Light& light, Vec3 color) {
    constexpr float kAllRound = -2;
    const Vec3 position = view.viewpoint.offsetOf(light.object().position());
    if (light.range <= 0 || glm::length(position) > view.viewpoint.far_clip) return;
    const bool spot = light.kind == Light::Kind::Spot;
    view.lights.push_back({position, light.range, light.object().forward(),
                           spot ? std::cos(glm::radians(light.spot_angle / 2)) : kAllRound, color});
}

void addLights(SceneView& view) {
    Ambience& air = view.ambience;
    for (const Light* light : Roster<Light>::all()) {
        const Vec3 color = light->color.rgb() * std::max(light->intensity, 0.0f);
        if (light->kind == Light::Kind::Sun && view.sky) {
            air.addFlash(color);
        } else if (light->kind == Light::Kind::Sun) {
            air.light_direction = -light->object().forward();
            air.direct_light = color;
        } else if (light->kind == Light::Kind::Ambient) {
            air.sky_light = view.sky ? air.sky_light + color : color;
            air.ground_light = view.sky ? air.ground_light + color : color;
        } else {
            addLocalLight(view, *light, color);
        }
    }
    std::ranges::sort(view.lights, {},
                      [](const LocalLight& light) { return glm::length(light.position); });
}

void addLamps(SceneView& view) {
    const float lit = view.ambience.lampsOn();
    if (lit == 0) return;
    // Bright enough that a pool outshines the moonlit ground around it, short of a white floor.
    constexpr float kPoolStrength = 1.1f;
    const float strength = lit * view.ambience.darkness * view.ambience.darkness * kPoolStrength;
    for (const Lamps* lamps : Roster<Lamps>::all()) {
        for (const Vec3 local : lamps->positions) {
            const Vec3 position = lamps->object().toWorld(local);
            const Vec3 offset = view.viewpoint.offsetOf(position);
            if (glm::length(offset) > view.viewpoint.far_clip) continue;
            view.lamp_pools.push_back(
                {position, lamps->pool_radius, lamps->color.rgb() * strength});
            view.addHalo(offset, lamps->halo, lamps->color.rgb() * lit);
        }
    }
}

void addHalos(SceneView& view, const MeshBatch& batch) {
    const Material& material = *batch.material;
    const Vec3 light = material.emissionAt(view.ambience.lampsOn()) +
                       (material.unlit ? material.color.rgb() : Vec3(0));
    if (light == Vec3(0)) return;
    const Vec4 middle(batch.mesh->bounds().center(), 1);
    for (const MeshBatch::Instance& copy : batch.instances) {
        const Vec3 center(glm::dot(copy.rows[0], middle), glm::dot(copy.rows[1], middle),
                          glm::dot(copy.rows[2], middle));
        view.addHalo(center, material.halo, light);
    }
}

/// Opaque batches go nearest first, so that the depth test spares what lies behind them. A large
/// batch, as the ground that the eye stands on, shows mostly far beyond its nearest point, so its
/// size counts as distance too, and what stands on it comes before it.
float opaqueOrder(const MeshBatch& batch) {
    constexpr float kSizeAsDistance = 0.5f;
    return batch.distance() + kSizeAsDistance * glm::length(batch.bounds.size());
}

void addMeshes(SceneView& view, int layer) {
    // What the haze hides would only cost the time of its vertices.
    Batcher batcher(view.viewpoint, view.viewpoint.viewProjection(), view.sightReach());
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::all()) {
        if (renderer->layer == layer) batcher.add(*renderer);
    }
    for (MeshBatch& batch : std::move(batcher).finish()) {
        if (batch.material->halo > 0) addHalos(view, batch);
        const bool opaque = batch.material->blend == Blend::Opaque;
        if (!opaque) std::ranges::reverse(batch.instances);
        (opaque ? view.opaque : view.blended).push_back(std::move(batch));
    }
    std::ranges::stable_sort(view.opaque, {}, opaqueOrder);
    std::ranges::reverse(view.blended);
}

void mix(std::size_t& key, std::int64_t value) {
    // As boost's hash_combine.
    key ^= std::hash<std::int64_t>{}(value) + 0x9e3779b9 + (key << 6) + (key >> 2);
}

void mix(std::size_t& key, const void* pointer) {
    mix(key, std::bit_cast<std::intptr_t>(pointer));
}

/// Depth either side of the middle of a still map, which the frame's map shares.
constexpr double kHalfDepth = 140;
/// How far the frame's wanted middle may lie from the still map's in depth: together they keep
/// at least 120 m of depth either side of the frame's middle.
constexpr double kDepthSlack = 20;
/// A caster whose pose, shape or copies stayed the same over this many views counts as still.
constexpr std::uint64_t kStillViews = 30;

/// Where the still map lies, kept while it serves the frames' squares.
struct StillPlace {
    ShadowSquare square;
    Vec3 sun{0};
    float texel = 0;
};

std::optional<StillPlace> still_place;
std::uint64_t views_built = 0;

/// The pose, shape and copies of a renderer, as far as its shadow goes.
std::size_t motionOf(const MeshRenderer& renderer) {
    std::size_t motion = renderer.object().poseVersion();
    mix(motion, renderer.simplestMesh());
    mix(motion, renderer.instances.all().data());
    mix(motion, static_cast<std::int64_t>(renderer.instances.all().size()));
    return motion;
}

bool standsStill(const MeshRenderer& renderer) {
    MeshRenderer::Motion& seen = renderer.motion;
    const std::size_t now = motionOf(renderer);
    if (std::exchange(seen.signature, now) != now) seen.changed_at = views_built;
    return views_built - seen.changed_at >= kStillViews;
}

/// What the frame's map depends on besides its still part. The square's centre and the casters
/// are taken to whole texels, in the world, so that an eye that moves within a texel changes
/// nothing.
std::size_t sceneKeyOf(const ShadowView& shadows, glm::dvec3 eye) {
    const double texel = shadows.texel_size;
    std::size_t key = shadows.still.key;
    mix(key, shadows.map_side);
    for (int axis = 0; axis < 2; ++axis) mix(key, shadows.still.corner[axis]);
    for (const MeshBatch& batch : shadows.casters) {
        mix(key, batch.mesh);
        mix(key, static_cast<std::int64_t>(batch.instances.size()));
        for (const MeshBatch::Instance& copy : batch.instances) {
            for (int axis = 0; axis < 3; ++axis) {
                const glm::length_t row = axis;
                mix(key, std::llround((copy.rows[row].w + eye[row]) / texel));
            }
        }
    }
    return key;
}

/// The sun's box round a square, of offsets from the eye.
Mat4 boxOf(const ShadowSquare& square, double texel, glm::dvec3 eye, const glm::mat3& to_sun) {
    const Vec3 center = glm::dvec3(glm::dvec2(square.middle) * texel, square.depth) - eye;
    const float half = static_cast<float>(square.side / 2 * texel);
    const float depth = static_cast<float>(kHalfDepth);
    return glm::orthoLH_NO(center.x - half, center.x + half, center.y - half, center.y + half,
                           center.z - depth, center.z + depth) *
           Mat4(to_sun);
}

/// A square of the sun's view that lies mostly ahead of the eye, and the still map that holds it.
ShadowView frameShadows(const SceneView& view, const quality::Preset& preset) {
    const float radius = preset.shadow_reach * 0.55f;
    const float texel = 2 * radius / static_cast<float>(preset.shadow_map_side);
    const Vec3 sun = view.ambience.light_direction;
    const glm::mat3 to_sun = glm::mat3_cast(glm::conjugate(lookRotation(-sun)));
    // Moving the square by whole texels keeps the edges of shadows from crawling.
    const glm::dvec3 eye = glm::dmat3(to_sun) * view.viewpoint.eye;
    const Vec3 ahead = to_sun * (view.viewpoint.rotation * kForward);
    const glm::dvec3 wanted = eye + glm::dvec3(ahead * radius * 0.7f);
    const ShadowSquare frame{
        glm::i64vec2(std::llround(wanted.x / texel), std::llround(wanted.y / texel)),
        preset.shadow_map_side, wanted.z};
    const int still_side = 2 * preset.shadow_map_side;
    if (!still_place || still_place->sun != sun || still_place->texel != texel ||
        still_place->square.side != still_side ||
        !serves(still_place->square, frame, kDepthSlack)) {
        still_place = {stillSquareFor(frame, ahead, still_side), sun, texel};
    }
    // Both maps share the still one's depths, so that its copied depths mean the same.
    ShadowSquare square = frame;
    square.depth = still_place->square.depth;

    StillShadows still;
    still.view_projection = boxOf(still_place->square, texel, eye, to_sun);
    still.map_side = still_side;
    still.corner = *cornerWithin(still_place->square, square);
    std::size_t& key = still.key;
    mix(key, still_side);
    mix(key, std::bit_cast<std::int32_t>(texel));
    for (int axis = 0; axis < 3; ++axis) mix(key, std::bit_cast<std::int32_t>(sun[axis]));
    for (int axis = 0; axis < 2; ++axis) mix(key, still_place->square.middle[axis]);
    mix(key, std::bit_cast<std::int64_t>(still_place->square.depth));
    return {boxOf(square, texel, eye, to_sun),
            preset.shadow_map_side,
            texel,
            preset.shadow_reach,
            {},
            0,
            glm::dvec3(glm::dvec2(square.middle) * double{texel}, square.depth),
            std::move(still)};
}

void addShadows(SceneView& view, int layer) {
    const quality::Preset& preset = quality::preset();
    if (!quality::shadows() || preset.shadow_map_side == 0) return;
    if (view.ambience.direct_light.r < kWeakestShadowLight) return;
    ++views_built;
    view.shadows = frameShadows(view, preset);
    ShadowView& shadows = *view.shadows;
    // What stands a little beyond the reach can still throw its shadow into it.
    Viewpoint near_view = view.viewpoint;
    near_view.far_clip = preset.shadow_reach * 1.1f;
    // Shadows are soft and small on the screen: the simplest shape of each caster throws them.
    Batcher moving(near_view, shadows.view_projection, near_view.far_clip,
                   Batcher::Detail::Simplest);
    const Frustum still_box(shadows.still.view_projection);
    auto still = std::make_shared<std::vector<const MeshRenderer*>>();
    std::size_t& still_key = shadows.still.key;
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::all()) {
        const bool solid = renderer->casts_shadow && renderer->material.blend == Blend::Opaque;
        if (!solid || renderer->layer != layer) continue;
        if (!standsStill(*renderer)) {
            moving.add(*renderer);
            continue;
        }
        const Bounds& bounds = renderer->bounds();
        if (bounds.empty()) continue;
        const Bounds whole{view.viewpoint.offsetOf(bounds.min),
                           view.viewpoint.offsetOf(bounds.max)};
        if (!still_box.touches(whole)) continue;
        still->push_back(renderer);
        // The bounds tell a renderer from one made later in the same memory.
        mix(still_key, renderer);
        mix(still_key, static_cast<std::int64_t>(renderer->motion.signature));
        for (const Vec3 corner : {bounds.min, bounds.max}) {
            for (int axis = 0; axis < 3; ++axis) {
                mix(still_key, std::llround(corner[axis] / shadows.texel_size));
            }
        }
    }
    shadows.casters = std::move(moving).finish();
    shadows.still.casters = [still, viewpoint = view.viewpoint,
                             box = shadows.still.view_projection] {
        Batcher batcher(viewpoint, box, std::numeric_limits<float>::max(),
                        Batcher::Detail::Simplest);
        for (const MeshRenderer* renderer : *still) batcher.add(*renderer);
        return std::move(batcher).finish();
    };
    shadows.scene_key = sceneKeyOf(shadows, view.viewpoint.eye);
}

SceneView emptyViewOf(const Camera& camera) {
    return {.viewpoint = {precisePosition(camera.object()), camera.object().rotation(),
                          camera.projection(), camera.far_clip, screen::size()},
            .grain_reach = quality::preset().grain_reach,
            .time = timing::now()};
}

SceneView mainViewOf(const Camera& camera) {
    SceneView view = emptyViewOf(camera);
    view.background = camera.background;
    if (const Ref<Sky> sky = Sky::current(); sky && !camera.orthographic) {
        view.ambience = sky->ambience();
        view.sky = {sky->cloudDrift(), sky->clouds != Sky::Clouds::None, sky->hill_height,
                    sky->open_sea};
        // The sky fills in what stays clear.
        view.background = Color{0, 0, 0, 0};
    }
    addLights(view);
    addLamps(view);
    addMeshes(view, camera.layer);
    addShadows(view, camera.layer);
    for (const ParticleSystem* particles : Roster<ParticleSystem>::all()) particles->show(view);
    for (const Precipitation* weather : Roster<Precipitation>::all()) weather->show(view);
    return view;
}

}  // namespace

std::vector<SceneView> buildSceneViews() {
    std::vector<SceneView> views;
    if (const Ref<Camera> camera = Camera::main()) views.push_back(mainViewOf(*camera));
    for (const Camera* camera : Roster<Camera>::all()) {
        if (camera->overlay) addMeshes(views.emplace_back(emptyViewOf(*camera)), camera->layer);
    }
    return views;
}

}  // namespace velmora
