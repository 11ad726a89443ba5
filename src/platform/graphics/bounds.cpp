/*
 * Moves boxes, meets them with rays, and tests boxes, points and spheres against the planes of a
 * view. `Frustum` keeps its planes facing inwards with normals of length 1, so the dot product of
 * a plane and a point is the distance inside, negative when outside. The box tests compare the
 * centre's distance with the box's reach along the normal.
 */
#include "platform/graphics/bounds.h"

namespace velmora {

Bounds Bounds::transformed(const Mat4& transform) const {
    if (empty()) return {};
    const Vec3 extent = size();
    Vec3 turned{0};
    // Adds up what each turned edge spans, which saves moving the corners: a quarter turn about y
    // makes a 4 by 1 by 2 box 2 by 1 by 4.
    for (int axis = 0; axis < 3; ++axis) turned += glm::abs(Vec3(transform[axis])) * extent[axis];
    return around(transform * Vec4(center(), 1), turned);
}

std::optional<float> Bounds::hitBy(const Ray& ray) const {
    if (empty()) return std::nullopt;
    // Starting at 0 rules out boxes behind the ray and gives 0 for a ray that starts inside. From
    // the origin along (0, 0, 2), a box from z 4 to 6 is entered at 2 and left at 3.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them, and dividing by 0 could give NaN.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        const float at_min = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float at_max = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(at_min, at_max));
        leave = std::min(leave, std::max(at_min, at_max));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Frustum::Frustum(const Mat4& view_projection) {
    // In clip space a visible point has -w <= x <= w, and so for y and z, hence the last row plus
    // and minus each other row.
    const Mat4 rows = glm::transpose(view_projection);
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = static_cast<std::size_t>(axis);
        planes[2 * at] = rows[3] + rows[axis];
        planes[2 * at + 1] = rows[3] - rows[axis];
    }
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::touches(const Bounds& bounds) const {
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half);
    });
}

bool Frustum::touchesSwept(const Bounds& bounds, Vec3 sweep, float margin) const {
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Only movement towards the inside counts: a centre 6 outside with a reach of 2 and a
        // sweep of 5 inwards gets to 1 inside.
        const float furthest = glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) +
                               std::max(glm::dot(Vec3(plane), sweep), 0.0f);
        return furthest >= -margin;
    });
}

Frustum Frustum::endingAt(Vec3 forward, float distance) const {
    Frustum ending = *this;
    ending.planes[kFarPlane] = Vec4(-glm::normalize(forward), distance);
    return ending;
}

bool Frustum::holds(const Bounds& bounds) const {
    const Vec4 center(bounds.center(), 1);
    const Vec3 half = bounds.size() / 2.0f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) >= glm::dot(glm::abs(Vec3(plane)), half);
    });
}

bool Frustum::holds(std::span<const Vec3> points) const {
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return std::ranges::all_of(
            points, [&](Vec3 point) { return glm::dot(plane, Vec4(point, 1)) >= 0; });
    });
}

// Points beyond different planes do not count as excluded, since the shape between them may still
// cross the view. An empty span is both held and excluded.
bool Frustum::excludes(std::span<const Vec3> points, float margin) const {
    return std::ranges::any_of(planes, [&](const Vec4& plane) {
        return std::ranges::all_of(
            points, [&](Vec3 point) { return glm::dot(plane, Vec4(point, 1)) < -margin; });
    });
}

bool Frustum::touches(Vec3 center, float radius) const {
    return std::ranges::all_of(
        planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace velmora
