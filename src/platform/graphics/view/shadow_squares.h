#pragma once

#include <optional>

#include <glm/gtc/type_precision.hpp>

#include "platform/base/math.h"

namespace velmora {

/// A square of whole texels of the sun's view, on a grid of texels fixed in the world: texel
/// (i, j) spans i to i + 1 texels along the sun's x, j to j + 1 along its y.
struct ShadowSquare {
    /// The texel corner at the square's middle.
    glm::i64vec2 middle{0};
    /// In texels; even.
    int side = 0;
    /// The middle of its depths, along the sun's z.
    double depth = 0;

    bool operator==(const ShadowSquare&) const = default;
};

/// Where `inner`'s first texel lies in `outer`, when the whole of `inner` lies within it.
std::optional<glm::ivec2> cornerWithin(const ShadowSquare& outer, const ShadowSquare& inner);

/// A still map of `side` texels for a frame's square, shifted towards `ahead` (a direction in the
/// sun's x and y, or none) by half the room that it leaves, so that it serves the longer forward.
ShadowSquare stillSquareFor(const ShadowSquare& frame, Vec2 ahead, int side);

/// Whether a still map can give the frame's square: it holds the square, and their middles lie no
/// further apart in depth than `depth_slack`.
bool serves(const ShadowSquare& still, const ShadowSquare& frame, double depth_slack);

}  // namespace velmora
