#include "platform/graphics/view/view_builder.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <bit>

#include "platform/graphics/camera.h"
#include "platform/graphics/effects/particle_system.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/view/batching.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/sky/sky.h"

namespace velmora {
namespace {

/// Under a weaker sun shadows could not be made out.
constexpr float kWeakestShadowLight = 0.15f;
/// How far the shadow map reaches each way along the light, from its middle.
constexpr float kShadowHalfDepth = 120;
/// How far from a pixel, in texels, the map is read for its shadow: the offset along the normal
/// and the texels that filtering and softening take in.
constexpr float kShadowReadTexels = 4;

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

template <class T>
void fetch(const T& item) {
    constexpr std::size_t kLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&item);
    for (std::size_t at = 0; at < sizeof(T); at += kLine) __builtin_prefetch(bytes + at);
}

void addMeshes(SceneView& view, int layer) {
    // What the haze hides would only cost the time of its vertices.
    Batcher batcher(view.viewpoint, view.viewpoint.viewProjection(), view.sightReach());
    // Most renderers are left out, but each is read with its object, and they lie apart in
    // memory: fetched some steps ahead, they arrive while those before are tried.
    constexpr std::size_t kAhead = 4;
    const std::vector<MeshRenderer*>& all = Roster<MeshRenderer>::all();
    for (std::size_t at = 0; at < all.size(); ++at) {
        if (at + 2 * kAhead < all.size()) fetch(*all[at + 2 * kAhead]);
        if (at + kAhead < all.size()) fetch(all[at + kAhead]->object());
        if (all[at]->layer == layer) batcher.add(*all[at]);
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

/// What the shadow map depends on. The square's centre and the casters are taken to whole texels,
/// in the world, so that an eye that moves within a texel changes nothing.
std::size_t sceneKeyOf(const ShadowView& shadows, Vec3 sun, glm::dvec3 square, glm::dvec3 eye) {
    const double texel = shadows.texel_size;
    std::size_t key = 0;
    mix(key, shadows.map_side);
    for (int axis = 0; axis < 3; ++axis) {
        mix(key, std::bit_cast<std::int32_t>(sun[axis]));
        mix(key, std::llround(square[axis] / texel));
    }
    for (const MeshBatch& batch : shadows.casters) {
        mix(key, std::bit_cast<std::intptr_t>(batch.mesh));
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

/// A square of the sun's view that lies mostly ahead of the eye.
ShadowView frameShadows(const SceneView& view, const quality::Preset& preset) {
    const float radius = preset.shadow_reach * 0.55f;
    const float texel = 2 * radius / static_cast<float>(preset.shadow_map_side);
    const glm::mat3 to_sun =
        glm::mat3_cast(glm::conjugate(lookRotation(-view.ambience.light_direction)));
    // Moving the square by whole texels keeps the edges of shadows from crawling.
    const glm::dvec3 eye = glm::dmat3(to_sun) * view.viewpoint.eye;
    const glm::dvec3 wanted =
        eye + glm::dvec3(to_sun * (view.viewpoint.rotation * kForward) * radius * 0.7f);
    const glm::dvec3 square = glm::round(wanted / double{texel}) * double{texel};
    const Vec3 center = square - eye;
    const Mat4 box =
        glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                        center.z - kShadowHalfDepth, center.z + kShadowHalfDepth);
    return {box * Mat4(to_sun), preset.shadow_map_side, texel, preset.shadow_reach, {}, 0, square};
}

void addShadows(SceneView& view, int layer) {
    const quality::Preset& preset = quality::preset();
    if (!quality::shadows() || preset.shadow_map_side == 0) return;
    if (view.ambience.direct_light.r < kWeakestShadowLight) return;
    view.shadows = frameShadows(view, preset);
    // What stands a little beyond the reach can still throw its shadow into it.
    Viewpoint near_view = view.viewpoint;
    near_view.far_clip = preset.shadow_reach * 1.1f;
    // Shadows are soft and small on the screen: the simplest shape of each caster throws them.
    Batcher batcher(near_view, view.shadows->view_projection, near_view.far_clip,
                    Batcher::Detail::Simplest);
    // A caster matters only if its shadow can fall on something in sight within the reach, and a
    // shadow falls at most the map's whole depth along the light.
    const Frustum seen = Frustum(view.viewpoint.viewProjection())
                             .endingAt(view.viewpoint.rotation * kForward, near_view.far_clip);
    batcher.onlyShading(seen, -view.ambience.light_direction * (2 * kShadowHalfDepth),
                        kShadowReadTexels * view.shadows->texel_size);
    for (const MeshRenderer* renderer : Roster<MeshRenderer>::all()) {
        const bool solid = renderer->casts_shadow && renderer->material.blend == Blend::Opaque;
        if (solid && renderer->layer == layer) batcher.add(*renderer);
    }
    view.shadows->casters = std::move(batcher).finish();
    view.shadows->scene_key = sceneKeyOf(*view.shadows, view.ambience.light_direction,
                                         view.shadows->square, view.viewpoint.eye);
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
