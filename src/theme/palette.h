#pragma once

#include "platform/base/math.h"

/// The look of railway signage: white cards, navy, one warm yellow for the main action.
namespace velmora::theme {

inline constexpr Color kNavy = Color::hex(0x14345A);
inline constexpr Color kYellow = Color::hex(0xFFC940);
inline constexpr Color kWhite = Color::hex(0xFFFFFF);
/// What cards lie on.
inline constexpr Color kPaper = Color::hex(0xE9EDF2);
/// Dividers and the empty part of a bar.
inline constexpr Color kMist = Color::hex(0xD5DCE5);
inline constexpr Color kGrey = Color::hex(0x98A2B0);
inline constexpr Color kInk = Color::hex(0x10151C);
inline constexpr Color kQuietInk = Color::hex(0x5B6676);
inline constexpr Color kQuietOnDark = Color::hex(0xB9CBE3);
inline constexpr Color kGreen = Color::hex(0x2A9D46);
inline constexpr Color kRed = Color::hex(0xD3202A);
inline constexpr Color kAmber = Color::hex(0xE0A100);
inline constexpr Color kGemBlue = Color::hex(0x1596DC);
/// Dims the screen behind a dialog.
inline constexpr Color kVeil = Color::hex(0x081526, 0.62f);
inline constexpr Color kClear = Color::hex(0xFFFFFF, 0);

inline constexpr Color kSelected = kNavy;
inline constexpr Color kUnselected = kWhite;

// Canvas units.
inline constexpr float kMargin = 32;
inline constexpr float kGap = 16;
inline constexpr float kRadius = 20;
inline constexpr float kTouchSize = 88;
inline constexpr float kIconSize = 44;

}  // namespace velmora::theme
