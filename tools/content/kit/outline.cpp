/*
 * Builds closed outlines as lists of corners and cuts them into triangles by clipping ears. The
 * sign of turn() carries the direction of winding through area, ear test and triangulation, so
 * figures may run either way round.
 */
#include "content/kit/outline.h"

#include <numbers>
#include <numeric>

namespace velmora {

namespace {

Vec2 onCircle(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {std::cos(angle), std::sin(angle)};
}

// Twice the signed area of the triangle: positive when a, b, c run from the x axis towards the y
// axis, zero when they lie on one line.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether the triangle bulges outwards and holds none of the other remaining corners.
bool isEar(const Outline& outline, const std::vector<int>& remaining, std::array<int, 3> corners,
           float winding) {
    const Vec2 a = outline[corners[0]];
    const Vec2 b = outline[corners[1]];
    const Vec2 c = outline[corners[2]];
    return turn(a, b, c) * winding > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 p = outline[index];
               // Corners are compared by position, not index, so a second corner at the same place
               // as a tip doesn't block the ear. A point on an edge does block it.
               return p != a && p != b && p != c && turn(a, b, p) * winding >= 0 &&
                      turn(b, c, p) * winding >= 0 && turn(c, a, p) * winding >= 0;
           });
}

}  // namespace

Outline ellipseOutline(Vec2 center, Vec2 radii, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        // The half step puts a flat side, not a corner, across the axes: four sides give corners
        // at 45, 135, 225 and 315 degrees.
        outline.push_back(center + radii * onCircle((side + 0.5f) / sides));
    }
    return outline;
}

Outline roundedOutline(Vec2 least, Vec2 most, float radius, int steps) {
    const Vec2 low = least + radius;
    const Vec2 high = most - radius;
    const std::array<Vec2, 4> centers{high, {low.x, high.y}, low, {high.x, low.y}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            // Both ends of each arc are included, so `steps` = 4 gives 20 corners in all. Corner 1
            // at step 2 of 4 is 1.5 quarters, or 135 degrees. `steps` must be at least 1.
            const float quarters = corner + static_cast<float>(step) / steps;
            outline.push_back(centers[corner] + radius * onCircle(quarters / 4));
        }
    }
    return outline;
}

Outline mirroredOutline(const Outline& half) {
    Outline outline = half;
    for (auto corner = half.rbegin(); corner != half.rend(); ++corner) {
        // Walking back keeps the corners in order round the figure. Those exactly on the axis
        // belong to both halves and are not repeated: (0,0) (1,0) (1,2) (0,2) gains only (-1,2)
        // and (-1,0).
        if (corner->x != 0) outline.emplace_back(-corner->x, corner->y);
    }
    return outline;
}

float signedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // A fan from the first corner. In a concave figure, triangles that lie outside count
        // negative and cancel out.
        twice += turn(outline[0], outline[i - 1], outline[i]);
    }
    return twice / 2;
}

std::vector<std::array<int, 3>> triangulate(const Outline& outline) {
    const float winding = std::copysign(1.0f, signedArea(outline));
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    // A whole round without an ear leaves only corners that enclose nothing.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        const std::size_t tip = (at + 1) % count;
        const std::array corners{remaining[at % count], remaining[tip],
                                 remaining[(at + 2) % count]};
        if (isEar(outline, remaining, corners, winding)) {
            triangles.push_back(corners);
            // `at` stays put, so the same corner is tried next with a new tip. Misses start again
            // because the cut may have turned a neighbour into an ear.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace velmora
