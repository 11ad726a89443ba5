/*
 * Draws the widget gallery over a countryside in three window shapes and checks single pixels of
 * the captured frames. Each round starts a fresh backend and engine and judges the plain gallery
 * first. It then moves the mouse onto the pause button, opens a spotlight there and judges the
 * next frame.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/ui/queries.h"
#include "support/countryside.h"
#include "support/evidence.h"
#include "support/hand.h"
#include "support/widget_gallery.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr Pixel kYellowPixel{255, 201, 64, 255};

/// The pixel at a fraction of a widget's rectangle.
Pixel seenOn(std::string_view path, Vec2 fraction) {
    const Picture picture = screen::capture();
    const glm::ivec2 point = ui::screenRect(*test::findShown(path)).at(fraction);
    // The widget's rectangle counts y from the bottom and the picture counts rows from the top, so
    // in a window 720 high y = 0 reads row 719.
    return picture.at(point.x, picture.height - 1 - point.y);
}

TEST(GalleryTest, WidgetsAreDrawnOverTheSceneInEveryWindowShape) {
    // The widths must differ, since the evidence is named by width alone.
    for (const glm::ivec2 size : {glm::ivec2{960, 720}, {1680, 720}, {1280, 720}}) {
        OffscreenBackend backend(size);
        Engine engine(backend);
        const test::Countryside land;
        Object& gallery = test::buildWidgetGallery();
        engine.runFrame();
        test::keepEvidence(fmt::format("gallery_{}", size.x), screen::capture());

        EXPECT_EQ(seenOn("Map", {0.1f, 0.8f}), kYellowPixel);
        EXPECT_NE(seenOn("Map", {0.001f, 0.999f}), kYellowPixel) << "the corner is square";
        EXPECT_LT(seenOn("Ring", {0.95f, 0.5f}).r, 80);
        EXPECT_GT(seenOn("Ring", {0.18f, 0.82f}).r, 200) << "the ring is filled beyond its amount";
        EXPECT_GT(seenOn("Picture", {0.1f, 0.1f}).r, seenOn("Picture", {0.1f, 0.9f}).r)
            << "the picture is upside down";

        // Taken before the mouse moves, as the measure for the hover check below.
        const Pixel resting = seenOn("Pause", {0.15f, 0.5f});
        input::feed::mouseMove(ui::screenRect(*test::findShown("Pause")).centre());
        ui::centreOn(theme::spotlight(gallery, "Hole", 200).object(), *test::findShown("Pause"));
        engine.runFrame();
        test::keepEvidence(fmt::format("spotlight_{}", size.x), screen::capture());
        EXPECT_LT(seenOn("Pause", {0.15f, 0.5f}).r, resting.r) << "no hover";
        // Hover may darken the button only a little; the dimming around the hole would take it far
        // lower, as it does the map.
        EXPECT_GT(seenOn("Pause", {0.15f, 0.5f}).r, 220);
        EXPECT_LT(seenOn("Map", {0.1f, 0.8f}).r, 128);
    }
}

}  // namespace
}  // namespace velmora
