/*
 * Linear mapping between two ranges without clamping: 5 from 0..10 to 0..100 gives 50, and 12
 * gives 120.
 */
#include "core/common_functions.h"

namespace velmora::CommonFunctions {

float Remap(float value, float from_low, float from_high, float to_low, float to_high) {
    return (value - from_low) / (from_high - from_low) * (to_high - to_low) + to_low;
}

}  // namespace velmora::CommonFunctions
