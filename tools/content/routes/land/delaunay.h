#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// The Delaunay triangles of distinct points, each wound from the x axis towards the y axis. It is
/// fastest when each point lies near the one before it.
std::vector<std::array<int, 3>> delaunayTriangles(const std::vector<Vec2>& points);

}  // namespace velmora
