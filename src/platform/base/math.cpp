/*
 * Converts between quaternions, Euler angles and directions, taking and giving degrees where glm
 * works in radians. fromEuler and toEuler rely on the same order of axes, so they must change
 * together.
 */
#include "platform/base/math.h"

namespace velmora {
namespace {

constexpr float kTiny = 1e-12f;
constexpr float kStraightUp = 0.999999f;

float positiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    const float turned = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to 360 itself, which has to read as 0.
    return turned >= 360 ? 0 : turned;
}

}  // namespace

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat fromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) *
           angleAxis(degrees.z, kForward);
}

Vec3 toEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
    // Facing straight up or down, turns about y and z are the same, so y takes the whole turn.
    if (std::abs(axes[2].y) > kStraightUp) {
        return {positiveDegrees(pitch), positiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {positiveDegrees(pitch), positiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            positiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::dot(forward, forward) < kTiny) return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `up` along `forward` the cross product vanishes, so an axis well away from `forward`
    // stands in.
    if (glm::dot(x, x) < kTiny) x = glm::cross(std::abs(z.y) > 0.5f ? kForward : kUp, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace velmora
