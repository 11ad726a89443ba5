#pragma once

namespace velmora {

inline constexpr int kBootScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kDriveScene = 2;
inline constexpr int kDebriefingScene = 3;

}  // namespace velmora
