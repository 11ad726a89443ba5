/*
 * Draws widgets into offscreen windows and compares pixels and triangle counts. The first test
 * draws the same frames with a Renderer made with true and one made with false, and expects equal
 * pictures but fewer triangles from the first when nothing changed. The other two drive WidgetPass
 * and WidgetLayer directly: one limits drawing to a rectangle, the other checks which scene pixels
 * the widgets hide. Pictures are read back from the target that was drawn last, so each draw binds
 * its own target first.
 */
#include "platform/desktop/render/widget_layer.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/gl/surfaceless_context.h"
#include "platform/desktop/render/edge_filter.h"
#include "platform/desktop/render/renderer.h"
#include "platform/graphics/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/ui.h"
#include "support/countryside.h"
#include "support/engine_test.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

/// The most that one channel of a pixel differs between the two pictures.
int largestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    // The loop is bounded by the first picture alone, so the second needs at least as many pixels.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        for (int channel = 0; channel < 4; ++channel) {
            largest =
                std::max(largest, std::abs(int{a.pixels[i][channel]} - int{b.pixels[i][channel]}));
        }
    }
    return largest;
}

Picture readFrom(const gl::RenderTarget& target) {
    // The target stays bound after the read, so code that draws elsewhere next has to bind its
    // own.
    glBindFramebuffer(GL_FRAMEBUFFER, target.id());
    return gl::readPixels(target.size());
}

// The context is a member, so it exists before a test body makes its first GL object and outlives
// those that the body holds.
class WidgetLayerTest : public test::EngineTest {
protected:
    WidgetLayerTest() { screen::setSize(kSize); }

    static constexpr glm::ivec2 kSize{640, 360};
    gl::SurfacelessContext context;
};

TEST_F(WidgetLayerTest, WidgetsKeptOverASceneLookAsThoseDrawnOnItAndFollowEachChange) {
    test::Countryside land;
    runFrames();
    Renderer layered(true);
    Renderer direct(false);
    // These are optional so that the "resized" step can replace them with targets of the new size
    // while the renderers live on.
    std::optional<gl::RenderTarget> layered_window(kSize), direct_window(kSize);
    const auto frameOf = [&](Renderer& renderer, const gl::RenderTarget& window) {
        renderer.drawFrame(window.id());
        return std::pair{readFrom(window), screen::statistics().triangles};
    };
    // Counted before any widget exists, so this is the scene alone. No frames are run after it,
    // which keeps the number valid for the steps below.
    const int scene_triangles = frameOf(layered, *layered_window).second;

    const Node hud = canvas(Object::create("Hud"));
    const Node sheet =
        card(group(hud, "Corner").size(300, 200).pin(Align::End, Align::End, 20).clipped(), "Sheet")
            .size(260, 150);
    // Partly transparent widgets show whether blending by way of a kept picture gives the same
    // colour as blending straight onto the scene.
    sheet.get<Widget>().alpha = 0.8f;
    text(sheet, "Name", Role::Strong, "Marlow Fen");
    const Node badge =
        box(hud, "Badge", kYellow, 20).size(160, 90).pin(Align::Start, Align::Start, 40);
    badge.get<Widget>().alpha = 0.6f;

    // The steps run in order and their changes add up: "unchanged" relies on "first" having drawn
    // the widgets, and "shown" undoes "hidden".
    const std::pair<const char*, std::function<void()>> steps[]{
        {"first", [] {}},
        {"unchanged", [] {}},
        {"moved",
         [&] {
             badge.object().setLocalPosition({200, -60, 0});
         }},
        {"recoloured", [&] { badge.get<Image>().setColor(kRed); }},
        {"faded", [&] { sheet.get<Widget>().alpha = 0.4f; }},
        {"hidden", [&] { badge.object().setActive(false); }},
        {"shown", [&] { badge.object().setActive(true); }},
        {"resized",
         [&] {
             screen::setSize({480, 270});
             // The targets have to follow the screen's size, because both renderers draw for the
             // screen and the two pictures are compared pixel by pixel.
             layered_window.emplace(glm::ivec2{480, 270});
             direct_window.emplace(glm::ivec2{480, 270});
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        const auto [kept, sent] = frameOf(layered, *layered_window);
        const auto [drawn, all] = frameOf(direct, *direct_window);
        // A difference of 2 in 255 leaves room for rounding, but not for a widget that is missing,
        // stale or in the wrong place.
        EXPECT_LE(largestDifference(kept, drawn), 2);
        if (std::string_view(name) == "unchanged") {
            EXPECT_EQ(sent, scene_triangles) << "the widgets were sent again";
            // The direct renderer sends the widgets in each frame, which shows that they have
            // triangles to save and the check above is not met by an empty canvas.
            EXPECT_GT(all, scene_triangles + 100);
        }
    }
}

TEST_F(WidgetLayerTest, DrawnWithinAPartOnlyTheTrianglesThatReachIntoItAreSent) {
    const Node screen = canvas(Object::create("Screen"));
    box(screen, "Left", kYellow, 20).size(200, 120).pin(Align::Start, Align::Start, 40);
    const Node right =
        box(screen, "Right", kNavy, 30).size(200, 120).pin(Align::End, Align::End, 40);
    DrawStatistics statistics;
    WidgetPass widgets(statistics);
    gl::RenderTarget window(kSize);
    const auto drawWithin = [&](const std::optional<Rect>& only) {
        glBindFramebuffer(GL_FRAMEBUFFER, window.id());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // The pass adds its counts to the statistics it was given when made, so they are cleared
        // to count one draw alone.
        statistics = {};
        widgets.draw(ui::draw(), only);
        return readFrom(window);
    };

    // With the right box inactive, the count is that of the left box. It is the measure for the
    // draw limited to the left half below.
    right.object().setActive(false);
    drawWithin(std::nullopt);
    const int left_triangles = statistics.triangles;
    right.object().setActive(true);
    const Picture whole = drawWithin(std::nullopt);
    ASSERT_GT(statistics.triangles, left_triangles);

    const Rect left_half{{}, {320, 360}};
    const Picture half = drawWithin(left_half);
    // An equal count means that the right box was left out before drawing, and not merely cut off
    // at the pixels.
    EXPECT_EQ(statistics.triangles, left_triangles);
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            // Left of x = 320 the picture equals the full one exactly; from there on the cleared
            // background is untouched.
            const Pixel expected = x < 320 ? whole.at(x, y) : Pixel(0, 0, 0, 0);
            ASSERT_EQ(half.at(x, y), expected) << x << ", " << y;
        }
    }

    // This patch of 40 by 50 lies in the gap between the boxes, so not even an empty draw call may
    // remain.
    drawWithin(Rect{{300, 150}, {340, 200}});
    EXPECT_EQ(statistics.triangles, 0) << "between the two";
    EXPECT_EQ(statistics.draw_calls, 0);
}

TEST_F(WidgetLayerTest, HidesFromTheSceneOnlyWhatOpaqueWidgetsCoverAndTheirMarginDoesNotReach) {
    const Node hud = canvas(Object::create("Hud"));
    // Rounded and square, with text on one, a faded one, and one that a clip cuts through.
    text(card(hud, "Card").size(660, 360).pin(Align::Start, Align::Start, 90), "Name", Role::Strong,
         "Marlow Fen");
    box(hud, "Square", kNavy).size(360, 270).pin(Align::End, Align::Start, 90);
    box(hud, "Faded", kYellow, 60)
        .size(480, 270)
        .pin(Align::Start, Align::End, 90)
        .get<Widget>()
        .alpha = 0.6f;
    box(group(hud, "Window").size(450, 300).pin(Align::End, Align::End, 90).clipped(), "Cut", kRed,
        48)
        .size(600, 480);
    DrawStatistics statistics;
    WidgetPass widgets(statistics);
    WidgetLayer layer;
    layer.update(ui::draw(), widgets);

    gl::RenderTarget window(kSize);
    glBindFramebuffer(GL_FRAMEBUFFER, window.id());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // The widgets are drawn alone over a transparent background, so a pixel's alpha tells whether
    // they cover it fully.
    widgets.draw(ui::draw(), std::nullopt);
    const Picture shown = readFrom(window);
    const auto opaque = [&](int x, int y) {
        // Places outside the window count as covered, since nothing can be seen there. Without
        // this, a margin at the window's border would fail the check.
        return x < 0 || y < 0 || x >= kSize.x || y >= kSize.y || shown.at(x, y).a == 255;
    };
    int opaque_pixels = 0;
    for (const Pixel pixel : shown.pixels) opaque_pixels += pixel.a == 255;
    // Guards against an empty test: with few opaque pixels, the checks below would pass without
    // proving much. The window has 640 * 360 = 230400.
    ASSERT_GT(opaque_pixels, 40000);

    // A scene over the whole window, behind the nearest depth.
    gl::Program scene(R"(
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.5, 1.0);
})",
                      R"(
out vec4 result;
void main() {
    result = vec4(1.0);
})");
    // A core profile needs a vertex array bound even though the shader makes its corners from
    // gl_VertexID alone.
    const gl::VertexArray nothing;
    for (const int margin : {0, EdgeFilter::kReach}) {
        SCOPED_TRACE(margin);
        glBindFramebuffer(GL_FRAMEBUFFER, window.id());
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // This has to come after the clear, which would wipe the depths it leaves, and before the
        // triangle, which is tested against them.
        layer.hideCovered(margin);
        scene.use();
        nothing.bind();
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisable(GL_DEPTH_TEST);
        const Picture drawn = readFrom(window);
        int hidden = 0;
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                // The triangle writes alpha 255 wherever it passes the depth test, so any other
                // value marks a pixel where the scene was hidden.
                if (drawn.at(x, y).a == 255) continue;
                ++hidden;
                // A hidden pixel needs opaque widgets in the whole square around it. With a margin
                // of 2, that would be 5 by 5 pixels.
                for (int dy = -margin; dy <= margin; ++dy) {
                    for (int dx = -margin; dx <= margin; ++dx) {
                        ASSERT_TRUE(opaque(x + dx, y + dy))
                            << "hidden at " << x << ", " << y << " and seen at " << x + dx << ", "
                            << y + dy;
                    }
                }
            }
        }
        // Not hidden: where a smoothed edge over a shadow adds up to opaque.
        EXPECT_GT(hidden, opaque_pixels * (margin == 0 ? 0.95 : 0.5));
    }
}

}  // namespace
}  // namespace velmora
