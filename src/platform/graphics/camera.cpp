/*
 * Picks the main camera and converts between the world and the screen's pixels. `rayThrough` and
 * `toScreen` both build on `projection`, so they agree with it for either kind of lens.
 */
#include "platform/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/assets/component_type.h"
#include "platform/graphics/screen.h"

namespace velmora {

VELMORA_COMPONENT(Camera);

Ref<Camera> Camera::main() {
    for (Camera* camera : Roster<Camera>::all() | std::views::reverse) {
        if (!camera->overlay) return camera;
    }
    return {};
}

float Camera::aspect() {
    const Vec2 size = screen::size();
    return size.x / size.y;
}

Mat4 Camera::projection() const {
    if (!orthographic) {
        return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect(), near_clip, far_clip);
    }
    const Vec2 half(orthographic_size * aspect(), orthographic_size);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Ray Camera::rayThrough(Vec2 screen_point) const {
    const Mat4 lens = projection();
    // Dividing by the lens scale gives the offset at depth 1, or in world units when orthographic.
    // At 90 degrees and aspect 2, the middle of the right edge is (1, 0), which becomes (2, 0).
    const Vec2 aside =
        (screen_point / Vec2(screen::size()) * 2.0f - 1.0f) / Vec2(lens[0][0], lens[1][1]);
    const Quat rotation = object().rotation();
    if (orthographic) return {object().position() + rotation * Vec3(aside, 0), object().forward()};
    return {object().position(), rotation * glm::normalize(Vec3(aside, 1))};
}

Vec3 Camera::toScreen(Vec3 world_point) const {
    // Behind the camera z is negative and a perspective lens mirrors x and y, so check z before
    // using them.
    const Vec3 seen = glm::conjugate(object().rotation()) * (world_point - object().position());
    const Vec4 clip = projection() * Vec4(seen, 1);
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(screen::size()), seen.z};
}

}  // namespace velmora
