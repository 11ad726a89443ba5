/*
 * Tests the curve and the follower that moves along it: even speed over uneven points, small steps
 * at large distances, and look-ups that begin at a remembered segment. Distances along the curve
 * are the common measure, and expected values come from plain geometry or from a full search.
 */
#include "platform/spline/spline.h"

#include <cmath>
#include <cstring>
#include <limits>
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
        // On this radius the chord of a unit arc is shorter than the arc by only about a
        // millionth, so the distance between samples measures speed.
        EXPECT_NEAR(glm::distance(here, curve.at(distance + 1).position), 1, 2e-3);
        // Lifting the point straight off the circle's plane must not change which distance is
        // nearest.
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
    // Ten seconds at 0.01 make 0.1. A step is about 0.00017, while floats near 20,000 are about
    // 0.002 apart, so the position must be kept in double precision to move at all.
    EXPECT_NEAR(follower.position, 19998.9, 1e-4);
    EXPECT_NEAR(follower.object().forward().x, -1, 1e-5);

    follower.backward = false;
    follower.speed = 10;
    // About 1.1 units remain and the speed would cover 10, so the follower has to stop at the end.
    runSeconds(1);
    EXPECT_NEAR(follower.object().position().x, 20000, 0.01);
}

TEST_F(Splines, ALookUpFromTheLastSegmentFindsWhatAFullSearchFinds) {
    std::vector<Vec3> points;
    for (int i = 0; i < 40; ++i) {
        const auto step = static_cast<float>(i);
        points.emplace_back(step * (10 + 7 * std::sin(step)), std::cos(step), step * step / 20);
    }
    const SplineCurve curve(points);
    double start = 0;
    std::vector<double> distances;
    for (int i = 0; i < 5; ++i) {
        // Stored before the length is added, so entry i is where segment i starts.
        distances.push_back(start);
        start += curve.segmentLength(i);
    }
    const double end = curve.length();
    // Creeping on and back across segment starts, jumping far each way, and beyond either end.
    for (const double distance :
         {0.0, 0.001, distances[1], distances[1] - 1e-9, distances[2], distances[4] + 0.5,
          distances[3], distances[1], end / 2, end - 0.01, end, end + 5, -3.0, end / 3, 1e9,
          std::numeric_limits<double>::quiet_NaN(), distances[2]}) {
        // The braced list copied its values before the loop began, so growing the vector does not
        // disturb them.
        distances.push_back(distance);
    }
    for (double distance = end; distance > end - 60; distance -= 0.7) distances.push_back(distance);

    const auto same = [](const SplineCurve::Sample& one, const SplineCurve::Sample& other) {
        // Comparing bytes demands identical results and would hold even for NaN, which never
        // equals itself. It needs a Sample without padding.
        return std::memcmp(&one, &other, sizeof one) == 0;
    };
    for (const std::size_t first :
         {std::size_t{0}, std::size_t{17}, std::size_t{38}, std::size_t{99}}) {
        // Kept across the inner loop, so each look-up begins with what the last one left. The 99
        // lies beyond every segment of 40 points.
        std::size_t segment = first;
        for (const double distance : distances) {
            EXPECT_TRUE(same(curve.at(distance, segment), curve.at(distance)))
                << distance << " from segment " << first;
        }
    }
}

}  // namespace
}  // namespace velmora
