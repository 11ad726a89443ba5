#pragma once

#include "content/routes/plan/track_measures.h"

/// Where things stand in a station, from its middle: x to the right, z along the line.
namespace velmora::measures {

/// The middle of each of the two platforms.
inline constexpr float kPlatformMiddle = (kRunningLine + kLoopLine) / 2;
inline constexpr float kFootbridgeHalfWidth = 0.9f;
/// Where the ticket windows are, which look towards the nearer end of the platform.
inline constexpr float kKiosk = 53;
inline constexpr float kBuilding = 14.5f;
/// Across the end of a terminus.
inline constexpr float kConcourseStart = kBufferStop + 3;
inline constexpr float kConcourseEnd = kConcourseStart + 9;

}  // namespace velmora::measures
