#include "platform/graphics/view/scene_view.h"

namespace velmora {

bool LocalLight::reaches(const Bounds& bounds) const {
    if (bounds.distanceTo(position) > range) return false;
    if (cone <= 0) return true;
    // Whether any corner of the box lies in front of the lamp.
    return glm::dot(bounds.center() - position, direction) >=
           -glm::dot(bounds.size() / 2.0f, glm::abs(direction));
}

// The mesh shader hazes by the same curve.
float SceneView::visibilityAt(float distance) const {
    const float depth = distance * ambience.haze_density;
    return 1 / (1 + depth * (0.6f + depth * depth));
}

float SceneView::sightReach() const {
    // Under half a step of a colour channel leaves every pixel as the haze alone makes it.
    constexpr float kUnseen = 0.5f / 255;
    constexpr int kHalvings = 24;
    float seen = 0;
    float hidden = viewpoint.far_clip;
    if (visibilityAt(hidden) >= kUnseen) return hidden;
    for (int step = 0; step < kHalvings; ++step) {
        const float middle = (seen + hidden) / 2;
        (visibilityAt(middle) >= kUnseen ? seen : hidden) = middle;
    }
    return hidden;
}

void SceneView::addDisc(Vec3 center, float radius, Vec4 color) {
    billboards.push_back({center, viewpoint.rotation * kRight * radius,
                          viewpoint.rotation * kUp * radius,
                          color * visibilityAt(glm::length(center))});
}

void SceneView::addHalo(Vec3 center, float radius, Vec3 color) {
    // Radians across which a glare is seen: a few pixels far off, never a blot close by.
    constexpr float kSmallestAngle = 0.007f;
    constexpr float kLargestAngle = 0.022f;
    constexpr float kCoreShare = 0.45f;
    constexpr float kFadeOutDistance = 40;
    const float distance = glm::length(center);
    if (distance <= radius) return;
    const float shown_radius =
        std::clamp(radius, distance * kSmallestAngle, distance * kLargestAngle);
    // In front of the lamp's own housing, which would cut the halo in half.
    const Vec3 front = center * (1 - radius / distance);
    const float fade = clamp01((viewpoint.far_clip - distance) / kFadeOutDistance);
    // Light carries further through haze than the things that it lights.
    const float strength = fade / std::sqrt(visibilityAt(distance));
    const float glare = lerp(0.3f, 0.65f, ambience.darkness);
    addDisc(front, shown_radius, Vec4(color * glare, 0) * strength);
    addDisc(front, shown_radius * kCoreShare, Vec4(color, 0.8f) * strength);
}

}  // namespace velmora
