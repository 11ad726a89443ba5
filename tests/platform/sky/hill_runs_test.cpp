/*
 * Checks the culling of the hill ring against brute force. For several cameras it marks the
 * vertices that the returned runs cover, then samples points on every quad and demands that each
 * quad with a visible point was kept.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/sky/sky_shapes.h"

namespace velmora {
namespace {

struct Case {
    const char* name;
    Vec3 looking;
    float fov_degrees;
    float hill_height;
};

bool insideView(const Mat4& view_projection, Vec3 direction) {
    // With w = 0 the direction is a point at infinity, so only the camera's rotation and lens
    // count. Depth is not tested, only that it lies in front and within the sides.
    const Vec4 clip = view_projection * Vec4(direction, 0);
    return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

TEST(HillRunsTest, KeepsEveryQuadThatShowsAndLeavesOutMostOfTheRing) {
    const std::vector<HillVertex> hills = shapeHills();
    const Case cases[] = {
        {"level", {0, 0, 1}, 60, 1},
        {"tall hills seen from above", {0.3f, -0.35f, -1}, 45, 3},
        {"a narrow lens", {-1, 0.02f, 0.2f}, 8, 1},
        {"flattened", {1, -0.1f, 1}, 90, 0},
        {"tall hills in a narrow lens above the crests", {0, 0.12f, 1}, 8, 3},
        {"a wide lens", {1, 0, 0}, 120, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Mat4 view_projection =
            glm::perspective(glm::radians(test.fov_degrees), 16.0f / 9, 0.5f, 5000.0f) *
            glm::lookAt(Vec3(0), test.looking, Vec3(0, 1, 0));
        const std::vector<VertexRun> runs =
            hillRunsInView(hills, view_projection, test.hill_height);
        std::vector<bool> kept(hills.size(), false);
        int kept_count = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (i > 0) {
                // Strictly greater, so runs are sorted and touching ones merged: 0 to 5 followed
                // by a run at 6 would fail.
                EXPECT_GT(runs[i].first, runs[i - 1].first + runs[i - 1].count);
            }
            for (int at = runs[i].first; at < runs[i].first + runs[i].count; ++at) {
                kept.at(static_cast<std::size_t>(at)) = true;
            }
            kept_count += runs[i].count;
        }
        // Holds even for the widest lens: 120 degrees high at 16:9 is about 144 across, two fifths
        // of the ring.
        EXPECT_LT(kept_count, static_cast<int>(hills.size()) / 2);
        // Points across each quad, raised as the shader raises them and lowered as far as it may.
        for (std::size_t first = 0; first < hills.size(); first += 6) {
            for (float across = 0; across <= 1; across += 0.125f) {
                for (float up = 0; up <= 1; up += 0.125f) {
                    // Six vertices make a quad, and the first and third serve as opposite corners.
                    // Steps of an eighth are exact in binary, so both edges are sampled.
                    const HillVertex& low = hills[first];
                    const HillVertex& high = hills[first + 2];
                    const Vec3 point =
                        glm::mix(low.direction, high.direction, Vec3(across, up, across));
                    const float raised = point.y * lerp(1.0f, test.hill_height, low.distance);
                    for (const float lowered : {1.0f, 0.5f, 0.0f}) {
                        // The minimum keeps points below the horizon from rising: -0.2 lowered by
                        // 0 stays at -0.2.
                        const Vec3 shown(point.x, std::min(raised, raised * lowered), point.z);
                        if (insideView(view_projection, shown)) {
                            ASSERT_TRUE(kept[first]) << "quad " << first / 6;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
