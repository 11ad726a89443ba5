#include "platform/graphics/effects/precipitation.h"

#include "platform/assets/component_type.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/scatter.h"
#include "platform/graphics/view/scene_view.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

struct Fall {
    int drops;
    Vec3 velocity;
    float sway;
    float radius;
    /// A drop is drawn as long as the way that it goes in this time.
    float exposure;
    Color color;
};

constexpr Fall kRain{14000, {1.1f, -7, 0.4f}, 0, 0.007f, 0.05f, {1.2f, 1.24f, 1.3f, 0.6f}};
constexpr Fall kSnow{11000,  {0.35f, -0.9f, 0.15f},    0.25f, 0.026f,
                     0.004f, {1.3f, 1.3f, 1.3f, 0.95f}};

/// The drops fill a box round the eye, and what leaves one side comes in at the other.
constexpr Vec3 kHalfBox{11, 5, 11};
constexpr float kDensest = 4;

}  // namespace

VELMORA_COMPONENT(Precipitation);

void Precipitation::LateUpdate() {
    // Anything faster is a cut to another view.
    constexpr float kFastestCamera = 60;
    const Ref<Camera> camera = Camera::main();
    if (!camera || timing::delta() == 0) return;
    const Vec3 eye = camera->object().position();
    const Vec3 velocity = (eye - last_eye.value_or(eye)) / timing::delta();
    if (glm::length(velocity) < kFastestCamera) eye_velocity = velocity;
    last_eye = eye;
}

void Precipitation::show(SceneView& view) const {
    const Fall& fall = kind == Kind::Snow ? kSnow : kRain;
    const Frustum frustum(view.viewpoint.viewProjection());
    const Vec3 streak = (fall.velocity - eye_velocity * 0.5f) * (fall.exposure / 2);
    const Vec4 color =
        Vec4(fall.color.rgb() * (view.ambience.sky_light * 0.8f + 0.15f), 1) * fall.color.a;
    const float pixel = view.viewpoint.pixelSize();
    const glm::dvec3 box = kHalfBox * 2.0f;
    const float share = std::clamp(density, 0.0f, kDensest) * quality::preset().precipitation;
    Scatter scatter(2);
    for (int i = 0; i < roundToInt(static_cast<float>(fall.drops) * share); ++i) {
        const Vec3 start = scatter.inCube() * kHalfBox;
        const double way = scatter.between(0.8f, 1.2f) * static_cast<double>(view.time);
        const glm::dvec3 moved = glm::dvec3(fall.velocity) * way - view.viewpoint.eye;
        Vec3 center = glm::mod(glm::dvec3(start) + moved, box) - box / 2.0;
        const float distance = glm::length(center);
        if (distance < clearance || distance > kHalfBox.x || !frustum.touches(center, 0.3f))
            continue;
        center.x += fall.sway * std::sin(view.time * 1.3f + start.z * 7);

        // Thinner than a pixel it would flicker, so it is drawn wider and fainter.
        const float radius = std::max(fall.radius, distance * pixel);
        const Vec3 across = glm::normalize(glm::cross(streak, center)) * radius;
        const Vec3 along = glm::cross(center, across) / distance;
        const float fade = inverseLerp(kHalfBox.x, kHalfBox.x * 0.8f, distance);
        view.billboards.push_back(
            {center, across, streak + along, color * fade * std::sqrt(fall.radius / radius)});
    }
}

}  // namespace velmora
