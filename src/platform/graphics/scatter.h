#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace velmora {

/// Numbers that look random, for what is only seen: stars, smoke, raindrops. They leave the game's
/// generator alone, so a run is the same whether or not it is drawn.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 1) {}

    float between(float low, float high) {
        state = state * 747796405u + 2891336453u;
        const std::uint32_t mixed = ((state >> ((state >> 28) + 4)) ^ state) * 277803737u;
        return low + (high - low) * static_cast<float>(mixed >> 8) / (1 << 24);
    }
    /// Each part between -1 and 1.
    Vec3 inCube() { return {between(-1, 1), between(-1, 1), between(-1, 1)}; }

private:
    std::uint32_t state;
};

}  // namespace velmora
