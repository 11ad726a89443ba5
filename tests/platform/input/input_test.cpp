/*
 * Plays raw mouse, touch and key events into the feed and checks what the polling functions report
 * after each beginFrame. Events queue up between frames, and beginFrame spreads them out so that a
 * quick press and release are both seen.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/input/input_feed.h"

namespace velmora {
namespace {

namespace feed = input::feed;

class InputTest : public testing::Test {
    // The feed's state is global, so events left over would leak into the next test.
    void TearDown() override { feed::reset(); }
};

TEST_F(InputTest, ADragWithinOneFrameIsSeenAsPressMoveAndRelease) {
    feed::mouseMove({10, 20});
    feed::mouseDown();
    feed::mouseMove({15, 30});
    feed::mouseMove({20, 50});
    feed::mouseUp();

    feed::beginFrame();
    EXPECT_TRUE(input::pointerPressed());
    EXPECT_EQ(input::pointerPosition(), Vec2(10, 20));
    // Both moves merge into one frame: from (10, 20) to (20, 50) gives a delta of (10, 30).
    feed::beginFrame();
    EXPECT_TRUE(input::pointerHeld());
    EXPECT_EQ(input::touches()[0].delta, Vec2(10, 30));
    feed::beginFrame();
    EXPECT_TRUE(input::pointerReleased());
    EXPECT_FALSE(input::pointerHeld());
    feed::beginFrame();
    EXPECT_TRUE(input::touches().empty());
    EXPECT_EQ(input::hoverPosition(), Vec2(20, 50));
}

TEST_F(InputTest, TheFirstOfTwoFingersIsThePointer) {
    feed::touchDown(7, {100, 100});
    feed::beginFrame();
    feed::touchDown(3, {200, 200});
    feed::beginFrame();

    EXPECT_EQ(input::touches().size(), 2u);
    EXPECT_FALSE(input::pointerPressed());
    EXPECT_EQ(input::pointerPosition(), Vec2(100, 100));
    EXPECT_FALSE(input::hoverPosition());
}

TEST_F(InputTest, TwoQuickKeyPressesAreSeenInTwoFrames) {
    for (int press = 0; press < 2; ++press) {
        feed::keyDown(input::Key::Escape);
        feed::keyUp(input::Key::Escape);
    }
    // The second press waits for a frame of its own; the third frame has none left.
    for (const bool expected : {true, true, false}) {
        feed::beginFrame();
        EXPECT_EQ(input::keyPressed(input::Key::Escape), expected);
    }
}

}  // namespace
}  // namespace velmora
