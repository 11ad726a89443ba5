#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// A point as seen from above: its x and z.
inline Vec2 fromAbove(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 atHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// Degrees from +z towards +x.
inline float headingOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.x, direction.y));
}

/// Of unit length, to the right of someone going that way.
inline Vec2 rightOf(Vec2 direction) {
    return glm::normalize(Vec2(direction.y, -direction.x));
}

/// Positive when `b` lies from `a` the way that the second axis lies from the first.
inline float crossOf(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Finds things by where they are on the ground.
template <class Thing>
class GroundGrid {
public:
    explicit GroundGrid(float cell_size) : cell_size(cell_size) {}

    void add(const Thing& thing, Vec2 least, Vec2 most) {
        forCells(least, most, [&](std::uint64_t cell) { cells[cell].push_back(thing); });
    }

    /// Visits whatever may touch the rectangle; something large may come more than once.
    void visit(Vec2 least, Vec2 most, auto&& visitor) const {
        forCells(least, most, [&](std::uint64_t cell) {
            const auto found = cells.find(cell);
            if (found == cells.end()) return;
            for (const Thing& thing : found->second) visitor(thing);
        });
    }

private:
    void forCells(Vec2 least, Vec2 most, auto&& visitor) const {
        const glm::ivec2 from(glm::floor(least / cell_size));
        const glm::ivec2 to(glm::floor(most / cell_size));
        for (int x = from.x; x <= to.x; ++x) {
            for (int y = from.y; y <= to.y; ++y) {
                visitor(std::uint64_t{static_cast<std::uint32_t>(x)} << 32 |
                        static_cast<std::uint32_t>(y));
            }
        }
    }

    float cell_size;
    std::unordered_map<std::uint64_t, std::vector<Thing>> cells;
};

}  // namespace velmora
