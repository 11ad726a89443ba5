/*
 * Shuffles a list by drawing from its own copy until none is left, so the caller's list keeps its
 * order.
 */
#pragma once

#include <vector>

#include "platform/base/random.h"

namespace velmora::CommonFunctions {

/// The same items in random order.
template <class T>
std::vector<T> Randomize(std::vector<T> items) {
    std::vector<T> shuffled;
    while (!items.empty()) {
        const auto drawn = items.begin() + random::range(0, static_cast<int>(items.size()));
        shuffled.push_back(std::move(*drawn));
        // The moved-from slot must go, or it could be drawn again; the shift makes long lists cost
        // quadratic time.
        items.erase(drawn);
    }
    return shuffled;
}

}  // namespace velmora::CommonFunctions
