#include "platform/spline/spline.h"

#include <numbers>

#include "platform/scene/object.h"
#include "platform/spline/spline_follower.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using Splines = test::EngineTest;

TEST_F(Splines, UnevenPointsOnACircleGiveItsArcAtEvenSpeed) {
    constexpr float kRadius = 200;
    std::vector<Vec3> points;
    for (const float degrees : {0, 4, 12, 15, 25, 33, 36, 45}) {
        points.push_back(angleAxis(degrees, kUp) * kForward * kRadius);
    }
    const SplineCurve curve(points);

    EXPECT_NEAR(curve.length(), kRadius * std::numbers::pi / 4, 0.02);
    for (float distance = 0; distance + 1 < curve.length(); distance += 1) {
        const Vec3 here = curve.at(distance).position;
        EXPECT_NEAR(glm::length(here), kRadius, 0.02);
        EXPECT_NEAR(glm::distance(here, curve.at(distance + 1).position), 1, 2e-3);
        EXPECT_NEAR(curve.nearestDistance(here + kUp), distance, 0.01);
    }
}

TEST_F(Splines, AFollowerCreepsFarAlongALineAndStopsAtItsEnd) {
    Object& line = Object::create("line");
    line.addChild("CP0000");
    line.addChild("CP0001").setPosition({20000, 0, 0});
    auto& follower = Object::create("follower").add<SplineFollower>();
    follower.spline = line.add<Spline>();
    follower.position = 19999;
    follower.speed = 0.01f;
    follower.backward = true;
    runFrames(600);
    EXPECT_NEAR(follower.position, 19998.9, 1e-4);
    EXPECT_NEAR(follower.object().forward().x, -1, 1e-5);

    follower.backward = false;
    follower.speed = 10;
    runSeconds(1);
    EXPECT_NEAR(follower.object().position().x, 20000, 0.01);
}

}  // namespace
}  // namespace velmora
