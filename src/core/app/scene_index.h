#pragma once

namespace velmora {

inline constexpr int kBootScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kDriveScene = 2;
inline constexpr int kDebriefingScene = 3;
/// A developer aid, reached with the debug keys.
inline constexpr int kShowcaseScene = 4;

}  // namespace velmora
