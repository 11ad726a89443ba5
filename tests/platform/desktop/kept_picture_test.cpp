/*
 * Draws a few widgets with one renderer into two off-screen targets and compares the pixels. The
 * window is drawn in the mode under test, while the other target is drawn whole as the reference.
 * The result of drawFrame tells whether a frame was drawn at all. In the second test, presented
 * tells the renderer after a frame whether the window keeps its picture, and changedPart tells
 * which pixels the window was given.
 */
#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/gl/surfaceless_context.h"
#include "platform/desktop/render/renderer.h"
#include "platform/graphics/screen.h"
#include "support/engine_test.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;
using Redraw = Renderer::Redraw;

class KeptPictureTest : public test::EngineTest {
protected:
    KeptPictureTest() { screen::setSize(kSize); }

    /// What the renderer gives for the widgets as they stand now, drawn whole.
    Picture drawnWhole() {
        // Drawn into a target of its own, so the window's pixels stay as the test left them.
        renderer.drawFrame(whole.id(), Redraw::Always);
        return screen::capture();
    }

    static constexpr glm::ivec2 kSize{640, 360};
    // Declared ahead of the renderer and the targets, so it is made before them and destroyed
    // after them: their GL objects need a context throughout.
    gl::SurfacelessContext context;
    Renderer renderer;
    gl::RenderTarget window{kSize};
    gl::RenderTarget whole{kSize};
    Node screen = canvas(Object::create("Screen"));
};

TEST_F(KeptPictureTest, OnlyAChangedFrameIsDrawnAndItsPartsAddUpToTheWholePicture) {
    box(screen, "Back", kNavy);
    const Node sheet =
        card(group(screen, "Window").size(600, 500).pin(Align::End, Align::End).clipped(), "Sheet")
            .size(400, 300);
    text(sheet, "Name", Role::Strong, "Marlow Fen");
    const Node badge =
        box(screen, "Badge", kYellow, 20).size(200, 120).pin(Align::Start, Align::Start, 40);

    // The first frame has nothing to keep, so it is drawn; the second finds no change; Refresh
    // draws even so.
    EXPECT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    EXPECT_FALSE(renderer.drawFrame(window.id(), Redraw::WhenChanged)) << "nothing changed";
    EXPECT_TRUE(renderer.drawFrame(window.id(), Redraw::Refresh)) << "the window lost its picture";

    // Each step starts from what the one before it left: the sheet moves, moves further, the badge
    // goes, comes back, and the sheet turns half transparent.
    const std::function<void()> steps[]{
        [&] {
            sheet.object().setLocalPosition({0, -120, 0});
        },
        [&] {
            sheet.object().setLocalPosition({0, -480, 0});
        },
        [&] { badge.object().setActive(false); },
        [&] { badge.object().setActive(true); },
        [&] { sheet.get<Widget>().alpha = 0.5f; },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step]();
        EXPECT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged)) << step;
        // Taken before the skipped frame, to compare with what capture gives after it.
        const Picture kept = screen::capture();
        EXPECT_FALSE(renderer.drawFrame(window.id(), Redraw::WhenChanged)) << step;
        EXPECT_TRUE(screen::capture().pixels == kept.pixels)
            << step << ": a skipped frame still gives the picture shown";
        // A changed region that was missed would show here as old pixels. This comes last in the
        // step, because it draws another frame with the same renderer.
        EXPECT_TRUE(kept.pixels == drawnWhole().pixels) << step;
    }
}

TEST_F(KeptPictureTest, AWindowThatKeepsItsPictureIsGivenOnlyWhatChanged) {
    box(screen, "Back", kNavy);
    const Node badge =
        box(screen, "Badge", kYellow, 20).size(200, 120).pin(Align::Start, Align::Start, 40);
    const PixelBox all{{}, kSize};
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    EXPECT_EQ(renderer.changedPart(), all) << "the first frame";
    // True says the window still holds this picture, so the next frame may give it the changed
    // part alone.
    renderer.presented(true);

    badge.get<Widget>().alpha = 0.5f;
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    const std::optional<PixelBox> part = renderer.changedPart();
    ASSERT_TRUE(part);
    // The limit is 57,600 of 230,400 pixels; the badge, at a pixel a unit, covers 24,000.
    EXPECT_LT(part->size.x * part->size.y, kSize.x * kSize.y / 4);
    // Reads the window's own target, not screen::capture, since the question is what was copied
    // there.
    glBindFramebuffer(GL_FRAMEBUFFER, window.id());
    const Picture shown = gl::readPixels(kSize);
    EXPECT_TRUE(shown.pixels == drawnWhole().pixels) << "the part copied was all that changed";

    // No widget has changed since the reference was drawn into the other target, yet the window is
    // expected to be drawn again.
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    renderer.presented(true);
    badge.get<Widget>().alpha = 0.8f;
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    // The same badge changed, so the same box is expected as before.
    EXPECT_EQ(renderer.changedPart(), part);
    // After false, even a change to the badge alone must bring the whole picture.
    renderer.presented(false);
    badge.get<Widget>().alpha = 1;
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::WhenChanged));
    EXPECT_EQ(renderer.changedPart(), all) << "a swap left the window holding nothing known";
    renderer.presented(true);
    ASSERT_TRUE(renderer.drawFrame(window.id(), Redraw::Refresh));
    EXPECT_EQ(renderer.changedPart(), all) << "the window lost its picture";
}

}  // namespace
}  // namespace velmora
