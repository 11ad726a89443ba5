#pragma once

/// The standard measures of the railway, in track units.
namespace velmora::measures {

inline constexpr float kGauge = 0.72f;
/// From the centre line to each of the two running lines. Trains keep to the right.
inline constexpr float kRunningLine = 1.15f;
/// From the middle of a track to the edge of its platform.
inline constexpr float kPlatformGap = 0.85f;
inline constexpr float kPlatformWidth = 3.6f;
/// Above the rail heads.
inline constexpr float kPlatformHeight = 0.45f;
inline constexpr float kWireHeight = 2.75f;
/// From the centre line to a platform loop.
inline constexpr float kLoopLine = kRunningLine + 2 * kPlatformGap + kPlatformWidth;

inline constexpr float kCrossoverLength = 28;
/// Between two sets of points that follow each other.
inline constexpr float kPointsGap = 6;
/// A track's spline runs on this far past the points or the buffer stop that end it.
inline constexpr float kTrackOverrun = 8;
/// From a signal on the open line to the nearest points: the longest train waits clear of them.
inline constexpr float kSignalClearance = 155;
inline constexpr float kLongestBlock = 420;

// A station, measured from its middle towards either end.
inline constexpr float kStoppingPoint = 68;
inline constexpr float kPlatformEnd = 86;
inline constexpr float kPlatformLimit = 102;
inline constexpr float kPlatformSignal = 112;
inline constexpr float kBufferStop = 116;
inline constexpr float kLoopPoints = 120;
inline constexpr float kLoopTurnout = 164;
inline constexpr float kThroatEnd = kLoopTurnout + 2 * (kPointsGap + kCrossoverLength);
inline constexpr float kStationLimit = kThroatEnd + 12;

// A triangular junction, measured from its apex.
inline constexpr float kJunctionStart = -(kPointsGap + kCrossoverLength);
inline constexpr float kBranchTurnout = 60;
inline constexpr float kBranchCurve = 160;
inline constexpr float kBranchAngle = 45;
inline constexpr float kChordPoints = 212;
inline constexpr float kJunctionEnd = kChordPoints + kPointsGap + kCrossoverLength;
inline constexpr int kJunctionLimit = 80;

}  // namespace velmora::measures
