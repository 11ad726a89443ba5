/*
 * Divides the plane into a turned grid of uneven plots, computing corners from cell and seed
 * alone, so that neighbours share them exactly and nothing is stored.
 */
#include "content/routes/land/parcels.h"

#include "content/kit/noise.h"
#include "content/routes/land/ground_grid.h"

namespace velmora {

namespace {

constexpr float kJitter = 0.5f;
/// Turns the grid, so that field edges meet the line at an angle.
const glm::mat2 kTurn(0.92f, 0.392f, -0.392f, 0.92f);

bool holds(const Parcel& parcel, Vec2 point) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 edge = parcel.corners[(i + 1) % 4] - parcel.corners[i];
        // A point on an edge belongs to both neighbours; around() returns the first that it tries.
        if (crossOf(edge, point - parcel.corners[i]) < 0) return false;
    }
    return true;
}

}  // namespace

Vec2 Parcel::at(Vec2 own) const {
    return lerp(lerp(corners[0], corners[1], own.x), lerp(corners[3], corners[2], own.x), own.y);
}

Vec2 Parcels::corner(glm::ivec2 cell) const {
    const Vec2 jitter(cellNoise(cell.x, cell.y, seed), cellNoise(cell.x, cell.y, seed + 1));
    return kTurn * (Vec2(cell) + (jitter - 0.5f) * kJitter) * kSize;
}

Parcel Parcels::parcel(glm::ivec2 cell) const {
    return {cell,
            {corner(cell), corner(cell + glm::ivec2(1, 0)), corner(cell + 1),
             corner(cell + glm::ivec2(0, 1))}};
}

Parcel Parcels::around(Vec2 point) const {
    // The transpose undoes the turn, but the jitter is ignored, so the point may lie in a
    // neighbour. The guess is tried first and is also the answer if no candidate holds the point.
    const glm::ivec2 guess(glm::floor(glm::transpose(kTurn) * point / kSize));
    for (const int x : {0, -1, 1}) {
        for (const int y : {0, -1, 1}) {
            const Parcel candidate = parcel(guess + glm::ivec2(x, y));
            if (holds(candidate, point)) return candidate;
        }
    }
    return parcel(guess);
}

}  // namespace velmora
