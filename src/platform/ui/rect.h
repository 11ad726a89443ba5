/*
 * Holds the rectangle arithmetic that layout, painting and hit tests share. Nothing forces `min`
 * below `max`: shrinking or intersecting can turn a rectangle inside out, and `empty` is how
 * callers find out.
 */
#pragma once

#include "platform/base/fields.h"
#include "platform/base/math.h"

namespace velmora {

/// An upright rectangle with y pointing up.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    VELMORA_FIELDS(Rect, min, max);

    static Rect around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at a fraction of the width and of the height.
    Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // The left and bottom edges belong to it, the right and top do not, so a point on the border
    // of two adjoining rectangles is in just one.
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // A negative margin shrinks it.
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect moved(Vec2 offset) const { return {min + offset, max + offset}; }
    // Rectangles apart give an inverted result: 0 to 10 with 20 to 30 becomes 20 to 10, which
    // `empty` reports.
    Rect intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace velmora
