/*
 * Drives the gallery in a real window with mouse events sent by xdotool, and checks that a button,
 * a slider and a list respond. Each step works out its points from where the widgets are at that
 * moment, lets the command finish, and then runs frames until the effect shows or the frame limit
 * is reached.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/desktop_backend.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/ui/queries.h"
#include "support/widget_gallery.h"
#include "theme/theme.h"

// Needs an X display of the window's size, with no window manager, so that the window covers it.
namespace velmora {
namespace {

constexpr glm::ivec2 kWindowSize{1280, 720};

class RealInput : public testing::Test {
protected:
    // The members below are ready by now, as they are initialised before this body runs.
    RealInput() {
        runUntil([] { return timing::frame() > 5; });
    }

    template <class T>
    T& find(std::string_view name) {
        return *gallery.findDescendant(name)->componentInTree<T>();
    }

    /// The xdotool command that puts the mouse at a fraction of a widget.
    std::string moveTo(std::string_view name, Vec2 fraction = Vec2(0.5f)) {
        const glm::ivec2 point = ui::screenRect(*gallery.findDescendant(name)).at(fraction);
        // X counts y from the top, so a point 700 up in a window 720 high becomes 20.
        return fmt::format("mousemove {} {} ", point.x, screen::size().y - point.y);
    }

    static void xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool " + commands).c_str()), 0);
    }

    template <class Predicate>
    bool runUntil(Predicate done) {
        // Bounds the wait, so that input which never arrives fails the check and does not hang it.
        constexpr int kMostFrames = 600;
        for (int frame = 0; frame < kMostFrames && !done(); ++frame) engine.runFrame();
        return done();
    }

    DesktopBackend backend{kWindowSize, false};
    Engine engine{backend};
    Object& gallery = test::buildWidgetGallery();
};

TEST_F(RealInput, TheMouseWorksAButtonASliderAndAList) {
    int clicks = 0;
    find<Button>("Begin").onClick.add([&] { ++clicks; });
    xdotool(moveTo("Begin") + "click 1");
    EXPECT_TRUE(runUntil([&] { return clicks == 1; }));

    // The pointer ends 2% beyond the slider's right edge, so the value must stop at its maximum of
    // 24.
    xdotool(moveTo("Handle") + "mousedown 1 " + moveTo("Slider", {1.02f, 0.5f}) + "mouseup 1");
    EXPECT_TRUE(runUntil([&] { return find<Slider>("Slider").value() == 24; }));

    ScrollView& list = find<ScrollView>("List");
    // The button stays down, so the offset is read while the list is still held. Three rows of
    // travel leave slack over the two asked for.
    xdotool(moveTo("Row5") + "mousedown 1 " + moveTo("Row2"));
    EXPECT_TRUE(runUntil([&] { return list.offset() > 2 * theme::kTouchSize; }));
    xdotool("mouseup 1");
    EXPECT_TRUE(runUntil([] { return input::touches().empty(); }));
    // Button 4 is the wheel turning up, which takes the list back to its start.
    xdotool("click --repeat 12 --delay 1 4");
    EXPECT_TRUE(runUntil([&] { return list.offset() == 0; }));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace velmora
