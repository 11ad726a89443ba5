#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// The corners of a flat figure, in order either way round.
using Outline = std::vector<Vec2>;

Outline ellipseOutline(Vec2 center, Vec2 radii, int sides);
/// A rectangle whose corners are quarter circles of `steps` straight pieces.
Outline roundedOutline(Vec2 least, Vec2 most, float radius, int steps);
/// The whole figure of which `half` is the side with positive x.
Outline mirroredOutline(const Outline& half);

/// Positive when the corners run from the x axis towards the y axis.
float signedArea(const Outline& outline);
/// Triangles that fill a convex or concave figure, wound as the figure is.
std::vector<std::array<int, 3>> triangulate(const Outline& outline);

}  // namespace velmora
