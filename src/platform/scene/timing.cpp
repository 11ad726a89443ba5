/*
 * Keeps the frame loop's clocks, which stand still between calls to `advance` and are read through
 * the functions here.
 */
#include "platform/scene/timing.h"

#include <algorithm>

namespace velmora::timing {
namespace {

struct {
    float delta = 0;
    float real_delta = 0;
    float scale = 1;
    double now = 0;
    double real_now = 0;
    std::uint64_t frame = 0;
    LocalTime date;
} clocks;

}  // namespace

float delta() {
    return clocks.delta;
}

float realDelta() {
    return clocks.real_delta;
}

float now() {
    return static_cast<float>(clocks.now);
}

float realNow() {
    return static_cast<float>(clocks.real_now);
}

std::uint64_t frame() {
    return clocks.frame;
}

void setScale(float scale) {
    // A negative scale counts as 0.
    clocks.scale = std::max(scale, 0.0f);
}

float scale() {
    return clocks.scale;
}

LocalTime date() {
    return clocks.date;
}

void detail::advance(float elapsed, LocalTime date) {
    clocks.real_delta = elapsed;
    // The cap applies before the scale: 0.5 elapsed seconds at scale 2 give 0.1 * 2 = 0.2, while
    // the real clock gains the full 0.5.
    clocks.delta = std::min(elapsed, kLongestFrame) * clocks.scale;
    clocks.now += clocks.delta;
    clocks.real_now += elapsed;
    clocks.date = date;
    ++clocks.frame;
}

double detail::exactNow() {
    return clocks.now;
}

}  // namespace velmora::timing
