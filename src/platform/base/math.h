#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace velmora {

// Space is left-handed: x right, y up, z forward. One unit is 2 m. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr float kMetresPerUnit = 2;

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 255) / 255,
                static_cast<float>((rgb >> 8) & 255) / 255, static_cast<float>(rgb & 255) / 255,
                alpha};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    bool operator==(const Color&) const = default;
};

inline float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `from` to `to`, with `t` held between 0 and 1.
template <class T>
T lerp(const T& from, const T& to, float t) {
    return from + (to - from) * clamp01(t);
}

inline Color lerp(const Color& from, const Color& to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t),
            lerp(from.a, to.a, t)};
}

/// Where `value` lies between `from` and `to`, held between 0 and 1.
inline float inverseLerp(float from, float to, float value) {
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

inline float moveTowards(float current, float target, float max_step) {
    return std::abs(target - current) <= max_step
               ? target
               : current + std::copysign(1.0f, target - current) * max_step;
}

/// Halves go to the even neighbour.
inline int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

/// The shortest turn from one angle to another, between -180 and 180.
inline float deltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Euler angles are applied z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 toEuler(const Quat& rotation);
Quat angleAxis(float degrees, Vec3 axis);
/// The rotation whose z axis points along `forward`; none for a zero vector.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace velmora
