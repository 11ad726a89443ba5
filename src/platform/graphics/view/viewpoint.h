#pragma once

#include "platform/graphics/bounds.h"

namespace velmora {

/// Where a picture is taken from. Routes are so long that single precision would make a cab
/// tremble, so everything is drawn by its offset from `eye`.
struct Viewpoint {
    glm::dvec3 eye{0};
    Quat rotation = kNoRotation;
    Mat4 projection{1};
    float far_clip = 1;
    /// In pixels.
    glm::ivec2 size{1};

    Vec3 offsetOf(Vec3 world_point) const { return glm::dvec3(world_point) - eye; }
    /// From an offset to clip space.
    Mat4 viewProjection() const { return projection * glm::mat4_cast(glm::conjugate(rotation)); }
    /// What one pixel covers at a distance of 1, under perspective.
    float pixelSize() const { return 2 / (projection[1][1] * static_cast<float>(size.y)); }
};

}  // namespace velmora
