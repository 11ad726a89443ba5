#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// The profile's counts: each is brought into a range that play can add to when it is loaded,
/// and every addition stops at the limit of an `int` rather than wrapping.
namespace velmora::counts {

/// Far beyond what any play reaches, and far enough below the limit of an `int` that a trip's
/// additions fit.
constexpr int kLargest = 1'000'000'000;

/// `count + amount`, held within the range of an `int`; an amount that is no number adds none.
inline int plus(int count, double amount) {
    if (std::isnan(amount)) return count;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<double>(count) + amount, kLowest, kHighest));
}

inline void add(int& count, double amount) {
    count = plus(count, amount);
}

/// A count loaded from a file, within 0 and `kLargest`.
inline void bound(int& count) {
    count = std::clamp(count, 0, kLargest);
}

}  // namespace velmora::counts
