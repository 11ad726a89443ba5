/*
 * Checks the arithmetic that lets a larger, still shadow square stand in for the squares of single
 * frames: where a frame's square lies within it, where a new one is placed, and how long it
 * serves.
 */
#include "platform/graphics/view/shadow_squares.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ShadowSquaresTest, AFramesSquareIsFoundWithinTheStillOneToTheTexelOrNotAtAll) {
    // A side of 16 around a side of 8 leaves 4 texels of room each way. The corner is the shift
    // plus 4: x = 1003 gives 3 + 4 = 7, while 995 gives -1 and so no corner.
    const ShadowSquare still{{1000, -40}, 16, 5};
    struct Case {
        glm::i64vec2 middle;
        std::optional<glm::ivec2> corner;
    };
    for (const auto& [middle, corner] : std::initializer_list<Case>{
             {{1000, -40}, glm::ivec2(4, 4)},
             {{996, -44}, glm::ivec2(0, 0)},
             {{1004, -36}, glm::ivec2(8, 8)},
             {{1003, -44}, glm::ivec2(7, 0)},
             {{995, -40}, std::nullopt},
             {{1000, -35}, std::nullopt},
             {{1005, -45}, std::nullopt},
         }) {
        EXPECT_EQ(cornerWithin(still, {middle, 8, 5}), corner) << middle.x << ", " << middle.y;
    }
    EXPECT_FALSE(cornerWithin(still, {{1000, -40}, 18, 5})) << "larger than the still square";
}

TEST(ShadowSquaresTest, AStillSquareLiesAheadAndServesUntilTheFrameLeavesItOrItsDepths) {
    const ShadowSquare frame{{-7, 3}, 2048, 40};
    // The directions differ in length as well, and zero means that none is preferred.
    for (const Vec2 ahead : {Vec2(0), Vec2(1, 0), Vec2(0, -3), Vec2(-1, 1), Vec2(0.3f, 0.9f)}) {
        const ShadowSquare still = stillSquareFor(frame, ahead, 4096);
        EXPECT_EQ(still.side, 4096);
        EXPECT_EQ(still.depth, frame.depth);
        EXPECT_TRUE(serves(still, frame, 0));
        // The shift is at most half the room, (4096 - 2048) / 4 = 512, with one texel for rounding
        // to whole ones.
        EXPECT_LE(glm::length(Vec2(still.middle - frame.middle)), 513);
        EXPECT_GE(glm::dot(Vec2(still.middle - frame.middle), ahead), 0);
    }
    // Ahead along x it holds the frame for 1.5 times its room forward and half of it back.
    const ShadowSquare still = stillSquareFor(frame, {1, 0}, 4096);
    EXPECT_EQ(still.middle, frame.middle + glm::i64vec2(512, 0));
    const auto moved = [&](std::int64_t x, double depth) {
        return ShadowSquare{frame.middle + glm::i64vec2(x, 0), 2048, depth};
    };
    // The room is 1024 and the still square lies 512 ahead, so the frame may move 1024 + 512 =
    // 1536 forward and 1024 - 512 = 512 back, limits included.
    EXPECT_TRUE(serves(still, moved(1536, 40), 20));
    EXPECT_FALSE(serves(still, moved(1537, 40), 20));
    EXPECT_TRUE(serves(still, moved(-512, 40), 20));
    EXPECT_FALSE(serves(still, moved(-513, 40), 20));
    // Depths may differ by up to 20, and that limit is included: 60 - 40 is still served.
    EXPECT_TRUE(serves(still, moved(0, 60), 20));
    EXPECT_FALSE(serves(still, moved(0, 60.5), 20))
        << "its depths would no longer cover the frame's";
}

}  // namespace
}  // namespace velmora
