#pragma once

#include <array>

#include "platform/base/math.h"

namespace velmora {

/// The three meshes that each vehicle has, for rising distance.
enum class Detail { Near, Middle, Far };
inline constexpr std::array kDetails{Detail::Near, Detail::Middle, Detail::Far};

/// What all rolling stock has in common. A vehicle faces -z, its left side is +x, and its origin
/// lies on the rails midway between its couplings.
namespace stock {

inline constexpr float kHalfWidth = 0.72f;
inline constexpr float kFloor = 0.56f;
/// From the end of a body to its coupling.
inline constexpr float kBufferReach = 0.2f;

inline constexpr float kMiddleFrom = 16;
inline constexpr float kFarFrom = 55;
/// Small moving parts are left out from here on, where the body has still ones.
inline constexpr float kSmallPartsUntil = 28;

inline constexpr Color kBlack = Color::hex(0x17191C);
inline constexpr Color kUnderframe = Color::hex(0x33363B);
inline constexpr Color kIron = Color::hex(0x4C5057);
inline constexpr Color kSteel = Color::hex(0xA9AFB6);
inline constexpr Color kWarning = Color::hex(0xF2C230);
inline constexpr Color kTimber = Color::hex(0x9A7B55);

/// For the left side and the right, or the back and the front.
inline constexpr std::array kBothWays{1.0f, -1.0f};

}  // namespace stock
}  // namespace velmora
