/*
 * Evaluates each stretch between two keys as a straight line plus a bend that vanishes at both
 * keys.
 */
#include "platform/base/curve.h"

#include <algorithm>

namespace velmora {

AnimationCurve::AnimationCurve(std::vector<Key> unsorted_keys)
    : sorted_keys(std::move(unsorted_keys)) {
    std::ranges::stable_sort(sorted_keys, {}, &Key::time);
}

float AnimationCurve::evaluate(float time) const {
    if (sorted_keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is never zero and the last
    // of several keys at one time counts.
    const auto next = std::ranges::upper_bound(sorted_keys, time, {}, &Key::time);
    if (next == sorted_keys.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == sorted_keys.end()) return from.value;

    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    // From (0, 0) with slope 0 to (2, 4) without one, bend_in is -4, and time 1 gives 2 - 0.5 =
    // 1.5.
    const float bend_in = from.slope ? *from.slope * span - rise : 0;
    const float bend_out = next->slope ? rise - *next->slope * span : 0;
    return from.value + rise * t + t * (1 - t) * ((1 - t) * bend_in + t * bend_out);
}

}  // namespace velmora
