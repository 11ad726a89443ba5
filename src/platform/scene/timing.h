#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of the frame loop. They advance once a frame.
namespace velmora::timing {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 0.1f;

using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// This frame's scaled seconds.
float delta();
/// This frame's seconds whatever the scale.
float realDelta();
/// Scaled seconds since the start.
float now();
float realNow();
std::uint64_t frame();

/// 0 pauses. A change counts from the next frame.
void setScale(float scale);
float scale();

/// The device's local date and time of day.
LocalTime date();

namespace detail {
void advance(float elapsed, LocalTime date);
double exactNow();
}  // namespace detail

}  // namespace velmora::timing
