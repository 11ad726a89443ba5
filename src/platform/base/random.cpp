#include "platform/base/random.h"

#include <random>

namespace velmora::random {
namespace {

// The standard fixes this engine's output but not its distributions, so the ranges are our own.
std::mt19937_64 generator;

}  // namespace

void seed(std::uint64_t value) {
    generator.seed(value);
}

int range(int low, int high) {
    if (low == high) return low;
    const std::int64_t span = std::int64_t{high} - low;
    const auto step = static_cast<std::int64_t>(generator() % std::abs(span));
    return static_cast<int>(span > 0 ? low + step : low - step);
}

float range(float low, float high) {
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    const double share = static_cast<double>(generator() & kSteps) / kSteps;
    return static_cast<float>(low + (double{high} - low) * share);
}

}  // namespace velmora::random
