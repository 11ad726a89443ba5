#pragma once

#include "platform/graphics/picture.h"

namespace velmora {

/// Smooth noise of about -1 to 1 that repeats whenever x or y grows by 1. Its coarsest layer has
/// `cells` bumps in that length, a power of two; each further layer has twice as many.
float tilingNoise(Vec2 point, int cells, int layers, int seed);

/// The tile that gives flat surfaces their detail: a sheet of cloud in red, the grain of the ground
/// in green, the slopes of ripples in blue and alpha.
Picture paintNoiseTile();

}  // namespace velmora
