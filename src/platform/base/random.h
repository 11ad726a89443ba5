#pragma once

#include <cstdint>

/// The one generator behind every random draw, so that a seed repeats a run.
namespace velmora::random {

void seed(std::uint64_t value);
/// Leaves out `high`; gives `low` when the two are equal.
int range(int low, int high);
/// Includes both ends.
float range(float low, float high);

}  // namespace velmora::random
