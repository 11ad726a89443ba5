/*
 * Builds small screens from theme nodes and compares their rectangles with positions worked out by
 * hand. In the fixture's window of 1920 by 1080 one canvas unit is one pixel, so sizes and
 * expected areas share the same numbers, with y growing upwards. Other cases cover wrapping, size
 * tags, visibility and glyphs at many window sizes.
 */
#include "platform/graphics/screen.h"
#include "platform/ui/queries.h"
#include "platform/ui/type/letter_case.h"
#include "platform/ui/ui.h"
#include "support/engine_test.h"
#include "support/widget_gallery.h"
#include "theme/theme.h"

namespace velmora {
namespace {

using namespace theme;

class LayoutTest : public test::EngineTest {
protected:
    LayoutTest() { screen::setSize({1920, 1080}); }
    ~LayoutTest() override { screen::setSize({1280, 720}); }

    static Rect rectOf(Node node) { return ui::screenRect(node.object()); }

    // Created before the constructor's body sets the window size; the rectangles are read later,
    // at the new size.
    Node screen = canvas(Object::create("Screen"));
};

TEST_F(LayoutTest, ARowGivesWhatIsLeftToItsFlexibleChildrenAndSkipsHiddenOnes) {
    // Padding leaves 980 of the 1000. Less 40 for Fixed and two gaps of 20, 900 remain and split 1
    // to 2 into 300 and 600. Hidden takes neither width nor a gap.
    const Node line =
        row(screen, "Row", 20).size(1000, 100).pin(Align::Start, Align::End).padding(10);
    const Node fixed = group(line, "Fixed").size(40);
    group(line, "Hidden").width(300).hidden();
    const Node one = group(line, "One").flex();
    const Node two = group(line, "Two").flex(2);

    EXPECT_EQ(rectOf(fixed), (Rect{{10, 30}, {50, 70}}));
    EXPECT_EQ(rectOf(one), (Rect{{70, 10}, {370, 90}}));
    EXPECT_EQ(rectOf(two), (Rect{{390, 10}, {990, 90}}));
}

TEST_F(LayoutTest, ACanvasKeepsItsCornersAndProportionsInEveryWindow) {
    const Node corner = group(screen, "Corner").size(120).pin(Align::End, Align::Start, 60);
    // The scale is the smaller of width / 1920 and height / 1080. At 960 by 720 that is 0.5, not
    // 0.67, so the square of 120 becomes 60 and its margin 30.
    const std::pair<glm::ivec2, Rect> cases[]{{{960, 720}, {{870, 630}, {930, 690}}},
                                              {{1260, 540}, {{1170, 450}, {1230, 510}}},
                                              {{3840, 2160}, {{3480, 1800}, {3720, 2040}}}};
    for (const auto& [window, expected] : cases) {
        screen::setSize(window);
        EXPECT_EQ(rectOf(corner), expected) << window.x;
    }
}

TEST_F(LayoutTest, LocalPositionAndScaleCarryTheChildrenAlong) {
    const Node holder = group(screen, "Holder").size(200);
    const Node child = group(holder, "Child").size(50).pin(Align::End, Align::Start);
    // The holder's centre moves from (960, 540) to (900, 600), and at twice its size it spans 700
    // to 1100 by 400 to 800. The child, now 100 wide, sits in its upper right corner.
    holder.object().setLocalPosition({-60, 60, 0});
    holder.object().setLocalScale(Vec3(2));
    EXPECT_EQ(rectOf(child), (Rect{{1000, 700}, {1100, 800}}));

    const Node hole = spotlight(canvas(Object::create("Hints")), "Hole", 100);
    // The hole lies on another canvas and is as large as the scaled child, so equal centres mean
    // equal rectangles.
    ui::centreOn(hole.object(), child.object());
    EXPECT_EQ(rectOf(hole), rectOf(child));
}

TEST_F(LayoutTest, TextWrapsWhereItCanShrinksWhereItMustAndIsReportedBeyondThat) {
    const Node sheet = column(screen, "Sheet").width(300).centred();
    const Node tall = text(sheet, "Tall", Role::Body, "Reach the next station by noon");
    // A single word has no space to wrap at, so it has to shrink to the sheet's width of 300.
    text(sheet, "Word", Role::Body, "Geschwindigkeitsanzeige");
    const Node low = text(sheet, "Low", Role::Body, "Reach the next station soon").height(32);
    EXPECT_EQ(rectOf(tall).height(), 75);
    EXPECT_TRUE(ui::clippedTexts().empty());

    low.get<Text>().text = "Reach the next station by a quarter past noon";
    EXPECT_EQ(ui::clippedTexts(), std::vector<Ref<Text>>{low});
}

TEST_F(LayoutTest, TheSizeTagResizesAndAnythingElseInBracketsIsShown) {
    const Paragraph tagged("a<size=60>b</size><size=x><size=999999>c", TextStyle{});
    // The malformed tag is shown as its eight characters, which with a, b and c make 11.
    ASSERT_EQ(tagged.glyphs().size(), 11u);
    EXPECT_EQ(tagged.glyphs()[1].size, 60);
    EXPECT_EQ(tagged.glyphs()[2].size, 30);
    EXPECT_EQ(tagged.glyphs()[10].size, 60) << "no larger than twice the text's own size";
    EXPECT_EQ(toUpperCase("Straße, été, погода"), "STRASSE, ÉTÉ, ПОГОДА");
}

TEST_F(LayoutTest, ACanvasUnderAnObjectScaledToNothingIsHidden) {
    Object& hub = Object::create("Hub");
    screen.object().setParent(hub);
    hub.setLocalScale(Vec3(0));
    EXPECT_FALSE(ui::isShown(screen.object()));
    hub.setLocalScale(Vec3(1));
    EXPECT_TRUE(ui::isShown(screen.object()));
}

TEST_F(LayoutTest, AFullScreenIsAFewBatchesAndLosesNoGlyphWhileTheWindowIsResized) {
    test::buildWidgetGallery();
    const std::size_t indices = ui::draw().indices.size();
    EXPECT_LE(ui::draw().batches.size(), 6u);

    const Node huge = text(screen, "Huge", Role::Display, "Velmora").fontSize(400);
    for (int width = 2000; width < 2400; width += 8) {
        screen::setSize({width, width});
        const std::size_t drawn = ui::draw().indices.size();
        // Drawing twice at each of the 50 sizes must give the same count, so a glyph dropped from
        // just one of the two draws is noticed.
        ASSERT_EQ(ui::draw().indices.size(), drawn);
    }
    huge.hidden();
    screen::setSize({1920, 1080});
    EXPECT_EQ(ui::draw().indices.size(), indices);
}

}  // namespace
}  // namespace velmora
