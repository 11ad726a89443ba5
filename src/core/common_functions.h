#pragma once

namespace velmora::CommonFunctions {

/// Maps `value` linearly from one range onto another, without clamping.
float Remap(float value, float from_low, float from_high, float to_low, float to_high);

}  // namespace velmora::CommonFunctions
