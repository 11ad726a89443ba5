#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>

#include "platform/base/math.h"

namespace velmora {

/// A half line; `direction` need not have length 1.
struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;
};

/// A box along the axes. It is empty until it includes a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds around(Vec3 center, Vec3 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) / 2.0f; }
    Vec3 size() const { return max - min; }
    bool contains(Vec3 point) const { return !empty() && glm::clamp(point, min, max) == point; }
    /// 0 inside the box.
    float distanceTo(Vec3 point) const { return glm::distance(glm::clamp(point, min, max), point); }

    void include(Vec3 point) { include(Bounds{point, point}); }
    void include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one after the transform.
    Bounds transformed(const Mat4& transform) const;
    /// How many lengths of its direction the ray travels until it meets the box.
    std::optional<float> hitBy(const Ray& ray) const;
};

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& view_projection);

    /// May answer yes for a box just beyond a corner, never no for a visible one.
    bool touches(const Bounds& bounds) const;
    bool touches(Vec3 center, float radius) const;
    /// Whether the box, moved along `sweep` by any part of it, comes within `margin` of the
    /// inside. Like `touches`, it may answer yes for a path just beyond a corner.
    bool touchesSwept(const Bounds& bounds, Vec3 sweep, float margin) const;
    /// The same space, ending `distance` along `forward` from the origin instead of where it did.
    Frustum endingAt(Vec3 forward, float distance) const;
    /// Whether the whole box lies inside.
    bool holds(const Bounds& bounds) const;
    /// Whether all the points lie inside.
    bool holds(std::span<const Vec3> points) const;
    /// Whether all the points lie beyond one side, further than `margin`.
    bool excludes(std::span<const Vec3> points, float margin) const;

private:
    /// Left, right, bottom, top, near, far.
    static constexpr std::size_t kFarPlane = 5;
    std::array<Vec4, 6> planes;
};

}  // namespace velmora
