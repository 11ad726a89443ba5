/*
 * Compares a screen that was changed after being drawn with one that was changed before its first
 * draw, and demands identical vertices, indices and batches. Sample provides the screen and
 * handles to the widgets that the changes need, and drawn takes a copy of the current list.
 * Further tests watch the list's revision while nothing changes, rebuild a destroyed screen, and
 * check which batches are marked opaque. The window size outlives a screen, so it is set again
 * wherever a case may have altered it.
 */
#include "platform/graphics/screen.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "support/engine_test.h"
#include "theme/theme.h"

// The layout and the draw list are kept between frames; whatever changes must show as though
// both were made from nothing.
namespace velmora {
namespace {

using namespace theme;

/// A screen with a little of everything that a change can reach.
struct Sample {
    explicit Sample(int sorting_order = 0)
        : screen(canvas(Object::create("Screen"), sorting_order)) {
        background = box(screen, "Background", kWhite);
        const Node bar = row(screen, "Bar", 20).height(120).pin(Align::Start, Align::Start, 40);
        caption = text(bar, "Caption", Role::Strong, "Settings");
        spare = text(bar, "Spare", Role::Body, "Shown at first");
        later = text(bar, "Later", Role::Body, "Hidden at first").hidden();
        badge = box(bar, "Badge", kNavy, 12).size(80, 60);
        const Node column_list =
            column(screen, "List", 10).size(600, 300).pin(Align::End, Align::End);
        scrolling(column_list);
        list = column_list;
        for (int i = 0; i < 12; ++i)
            text(column_list, "Row", Role::Body, "Row " + std::to_string(i));
    }

    // Has to stay the first member: the nodes below start as copies of it until the constructor's
    // body replaces them.
    Node screen;
    Node background = screen;
    Node caption = screen;
    Node spare = screen;
    Node later = screen;
    Node badge = screen;
    Node list = screen;
};

/// What is drawn, without the revision that tells whether it was kept.
struct Drawn {
    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawList::Batch> batches;

    bool operator==(const Drawn&) const = default;
};

Drawn drawn() {
    const DrawList& list = ui::draw();
    // The vectors are copied, because ui::draw returns a reference and a later draw could change
    // what it refers to.
    return {list.vertices, list.indices, list.batches};
}

class KeptLayoutTest : public test::EngineTest {
protected:
    // The window size would otherwise carry over into the next test of this process.
    ~KeptLayoutTest() override { screen::setSize({1280, 720}); }
};

TEST_F(KeptLayoutTest, EveryKindOfChangeIsDrawnAsIfTheScreenWereBuiltAfresh) {
    struct Case {
        const char* what;
        std::function<void(Sample&)> change;
    };
    // Each change has to work on a sample that was drawn and on one that never was, as the loop
    // applies it to both.
    const Case cases[]{
        {"a changed text", [](Sample& s) { s.caption.get<Text>().text = "Every setting here"; }},
        {"a changed style", [](Sample& s) { s.caption.get<Text>().style.size = 44; }},
        {"a hidden widget", [](Sample& s) { s.spare.object().setActive(false); }},
        {"a shown widget", [](Sample& s) { s.later.object().setActive(true); }},
        {"a resized window",
         [](Sample&) {
             screen::setSize({1000, 900});
         }},
        {"a changed size", [](Sample& s) { s.badge.widget().size.x = 200; }},
        {"a changed margin", [](Sample& s) { s.badge.widget().margin.left = 30; }},
        {"a changed gap",
         [](Sample& s) { s.caption.object().parent()->component<Widget>()->gap = 5; }},
        {"a moved widget",
         [](Sample& s) {
             s.badge.object().setLocalPosition({0, 30, 0});
         }},
        {"a scaled widget", [](Sample& s) { s.badge.object().setLocalScale(Vec3(1.5f)); }},
        {"a turned widget",
         [](Sample& s) {
             s.badge.object().setLocalEuler({0, 0, 20});
         }},
        {"a faded widget", [](Sample& s) { s.badge.widget().alpha = 0.5f; }},
        {"a changed colour", [](Sample& s) { s.badge.get<Image>().color = kWhite; }},
        {"a rounder box", [](Sample& s) { s.background.get<Image>().radius = 30; }},
        {"a disabled graphic", [](Sample& s) { s.badge.get<Image>().setEnabled(false); }},
        {"a reordered child", [](Sample& s) { s.badge.object().setSiblingIndex(0); }},
        {"an added child", [](Sample& s) { text(s.list, "Row", Role::Body, "One more"); }},
        {"a scrolled list",
         [](Sample& s) {
             // A list that was never laid out cannot scroll yet.
             s.list.widget().currentSize();
             s.list.get<ScrollView>().scrollTo(80);
         }},
        {"a disabled canvas", [](Sample& s) { s.screen.get<Canvas>().setEnabled(false); }},
        {"a text measured while it was longer",
         [](Sample& s) {
             Text& caption = s.caption.get<Text>();
             const std::string before = caption.text;
             caption.text = "A much longer caption than the bar was laid out for";
             // Forces a measurement of the longer caption and drops the result. Once the old text
             // is back, nothing remembered from the long one may show.
             caption.object().component<Widget>()->currentSize();
             caption.text = before;
         }},
    };
    for (const Case& one : cases) {
        // The resized case leaves a window of 1000 by 900 behind, so both halves of a round set
        // the size first.
        screen::setSize({1280, 720});
        Sample kept;
        const Drawn first = drawn();
        one.change(kept);
        const Drawn changed = drawn();
        destroy(kept.screen.object());
        // The first screen has to be gone before the second is drawn, or both would be in the
        // list.
        runFrames();

        screen::setSize({1280, 720});
        Sample fresh;
        one.change(fresh);
        EXPECT_EQ(changed, drawn()) << one.what;
        destroy(fresh.screen.object());
        runFrames();
        // Picks the case by the start of its label, so the label and this text must change
        // together. That case puts its caption back and must look as it did at first; for the
        // others, a difference proves that the change reached the drawing at all.
        if (std::string_view(one.what).starts_with("a text measured")) {
            EXPECT_EQ(changed, first) << one.what;
        } else {
            EXPECT_NE(changed, first) << one.what;
        }
    }
}

TEST_F(KeptLayoutTest, TheListIsKeptWhileNothingChangesAndARebuiltScreenIsLaidOutAgain) {
    Sample sample;
    const std::uint64_t revision = ui::draw().revision;
    // Asking again without a change gives the same revision, and so must three idle frames.
    EXPECT_EQ(ui::draw().revision, revision);
    runFrames(3);
    EXPECT_EQ(ui::draw().revision, revision);

    // The same screen again, perhaps where the last one was in memory, is new to the layout.
    const Drawn before = drawn();
    destroy(sample.screen.object());
    runFrames();
    EXPECT_TRUE(drawn().indices.empty());
    Sample again;
    EXPECT_EQ(drawn(), before);
    EXPECT_GT(again.caption.widget().area.width(), 0);
}

TEST_F(KeptLayoutTest, OpaquePlainRectanglesAloneDrawWithoutBlendingAndKeepTheirPlace) {
    Sample sample;
    sample.badge.widget().alpha = 0.5f;
    // At 1280 by 720 a canvas unit is two thirds of a pixel, so 150 by 75 is drawn as 100 by 50 in
    // the corner at the origin.
    box(sample.screen, "Veil", kGreen.withAlpha(0.5f)).size(150, 75).pin(Align::Start, Align::End);
    const DrawList& list = ui::draw();
    // A translucent rectangle keeps its four corners: a third of the window's size, at the bottom.
    std::vector<Vec2> veil;
    for (const DrawList::Vertex& vertex : list.vertices) {
        // The veil is found by its colour alone, so no other widget here may share it; alpha 0.5
        // is stored as 128.
        if (vertex.color == std::array<std::uint8_t, 4>{0x2A, 0x9D, 0x46, 128}) {
            veil.push_back(vertex.position);
        }
    }
    EXPECT_EQ(veil, (std::vector<Vec2>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));

    std::vector<bool> opaque;
    for (const DrawList::Batch& batch : list.batches) {
        opaque.push_back(batch.opaque);
        for (std::uint32_t i = batch.first_index;
             batch.opaque && i < batch.first_index + batch.index_count; ++i) {
            EXPECT_EQ(list.vertices[list.indices[i]].color[3], 255);
        }
    }
    // The white background comes first, on its own, and everything else blends over it.
    ASSERT_GE(opaque.size(), 2u);
    EXPECT_TRUE(opaque.front());
    // Six indices are two triangles, so this batch holds one rectangle and nothing more.
    EXPECT_EQ(list.batches.front().index_count, 6u);
    EXPECT_EQ(std::ranges::count(opaque, true), 1);
    // The cover begins at index 0, which is the background itself.
    EXPECT_EQ(windowCover(list), 0u);
}

}  // namespace
}  // namespace velmora
