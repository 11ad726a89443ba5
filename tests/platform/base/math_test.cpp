/*
 * Checks which way Euler angles and lookRotation turn the forward direction, and that angles
 * survive a round trip.
 */
#include "platform/base/math.h"

#include <gtest/gtest.h>

namespace velmora {

TEST(Math, EulerAnglesTurnLeftHandedAndReadBack) {
    EXPECT_NEAR((fromEuler({0, 90, 0}) * kForward).x, 1, 1e-5);
    EXPECT_NEAR((fromEuler({90, 0, 0}) * kForward).y, -1, 1e-5);
    for (const Vec3 angles : {Vec3{10, 200, 30}, Vec3{340, 15, 300}, Vec3{0, 180, 0}}) {
        // Compares plain numbers, so 340 must not come back as -20.
        EXPECT_LT(glm::distance(toEuler(fromEuler(angles)), angles), 1e-2);
    }
    const Vec3 ahead = glm::normalize(Vec3{3, 1, -2});
    EXPECT_LT(glm::distance(lookRotation(ahead) * kForward, ahead), 1e-5);
}

}  // namespace velmora
