#pragma once

#include <array>
#include <cstdint>

#include "platform/base/math.h"

namespace velmora {

/// One of the uneven four-sided plots that the country is divided into.
struct Parcel {
    glm::ivec2 cell;
    /// At (0, 0), (1, 0), (1, 1) and (0, 1) of its own coordinates.
    std::array<Vec2, 4> corners;

    Vec2 at(Vec2 own) const;
    Vec2 center() const { return at(Vec2(0.5f)); }
};

/// The division of the whole plane into parcels.
class Parcels {
public:
    /// About how far it is across a parcel.
    static constexpr float kSize = 50;

    explicit Parcels(std::uint64_t seed) : seed(seed) {}

    Parcel parcel(glm::ivec2 cell) const;
    Parcel around(Vec2 point) const;

private:
    Vec2 corner(glm::ivec2 cell) const;

    std::uint64_t seed;
};

}  // namespace velmora
