/*
 * Drives a gallery of widgets with simulated touches, drags and wheel turns, and checks what the
 * controls report and where they end up on the screen. The fixture builds the gallery for each
 * test and counts the clicks on its Begin button; hand plays the input, and the case that needs a
 * second finger feeds its touches directly. Positions come from the current screen rectangles, so
 * they are measured again after something has moved.
 */
#include "platform/assets/template.h"
#include "platform/input/input_feed.h"
#include "platform/ui/queries.h"
#include "support/engine_test.h"
#include "support/hand.h"
#include "support/widget_gallery.h"
#include "theme/alert_dialog.h"
#include "theme/theme.h"

namespace velmora {
namespace {

namespace feed = input::feed;

class ControlsTest : public test::EngineTest {
protected:
    // gallery is initialised before this body runs, so Begin already exists when the counter is
    // attached.
    ControlsTest() {
        find<Button>("Begin").onClick.add([this] { ++clicks; });
    }

    template <class T>
    T& find(std::string_view name) {
        return *gallery.findDescendant(name)->componentInTree<T>();
    }
    Vec2 centreOf(std::string_view name) {
        return ui::screenRect(*gallery.findDescendant(name)).centre();
    }

    Object& gallery = test::buildWidgetGallery();
    test::Hand hand{engine};
    int clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsPressAndReleaseOnAButtonThatIsShownAndInteractable) {
    const Vec2 begin = centreOf("Begin");
    hand.clickAt(begin);
    EXPECT_EQ(clicks, 1);

    // Pressing on the button and releasing elsewhere, or the reverse, is no click. The single
    // check at the end covers both drags and the two clicks after them.
    hand.drag(begin, {640, 300});
    hand.drag({640, 300}, begin);
    find<Button>("Begin").interactable = false;
    hand.clickAt(begin);
    // Restored so that the disabled canvas alone can stop the next click.
    find<Button>("Begin").interactable = true;
    gallery.component<Canvas>()->setEnabled(false);
    hand.clickAt(begin);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AHeldButtonHearsTheReleaseAfterItWasHiddenWhileAnotherFingerClicks) {
    Button& horn = find<Button>("Pause");
    bool sounding = false;
    horn.onPointerDown.add([&] { sounding = true; });
    horn.onPointerUp.add([&] { sounding = false; });

    feed::touchDown(5, centreOf("Pause"));
    hand.clickAt(centreOf("Begin"));
    horn.object().setActive(false);
    EXPECT_TRUE(sounding);
    EXPECT_EQ(clicks, 1);

    // The release belongs to a button that is already inactive; were it not delivered, the horn
    // would sound on.
    feed::touchUp(5);
    runFrames();
    EXPECT_FALSE(sounding);
}

TEST_F(ControlsTest, AnAlertCoversEveryCanvasUntilItIsAnswered) {
    gallery.component<Canvas>()->sorting_order = 100;
    const AlertDialog alert = AlertDialog::show("Try later", "Okay");
    hand.clickAt(centreOf("Begin"));
    EXPECT_EQ(clicks, 0);

    hand.click("AlertButton");
    EXPECT_FALSE(alert.showing());
    hand.clickAt(centreOf("Begin"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ANoticeLetsPressesPastItsCardAndStaysUntilAnswered) {
    gallery.component<Canvas>()->sorting_order = 100;
    const AlertDialog notice =
        AlertDialog::show("Graphics set to High", "Okay", {}, AlertDialog::Cover::Card);
    runFrames();
    const Rect card = ui::screenRect(*test::findShown("Alert/Card"));
    // An overlap would make the next click land on the card and say nothing about presses beside
    // it.
    ASSERT_TRUE(card.intersection(ui::screenRect(*gallery.findDescendant("Begin"))).empty());
    hand.clickAt(centreOf("Begin"));
    hand.clickAt(card.at({0.05f, 0.9f}));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(notice.showing());

    hand.click("AlertButton");
    EXPECT_FALSE(notice.showing());
}

TEST_F(ControlsTest, ADragScrollsAListAndSparesTheSwitchThatItStartedOn) {
    Toggle& stop = find<Toggle>("Row5");
    const Vec2 start = ui::screenRect(stop.object()).centre();
    hand.drag(start, start + Vec2(0, 100));
    EXPECT_TRUE(stop.isOn());
    EXPECT_NEAR(ui::screenRect(stop.object()).centre().y, start.y + 100, 1);

    hand.click("Row5/Stop");
    EXPECT_FALSE(stop.isOn());
}

TEST_F(ControlsTest, TheWheelStopsAtTheEndAndRowsOutOfViewTakeNoPress) {
    hand.turnWheel(centreOf("List"), -100);
    EXPECT_TRUE(test::findShown("Row20"));
    EXPECT_FALSE(test::findShown("Row12"));
    // The row still has a rectangle outside the visible part of the list, but no control may
    // answer there.
    EXPECT_FALSE(ui::controlAt(ui::screenRect(find<Toggle>("Row12").object()).centre()));

    // Scrolls back only as far as needed: Row12 comes into view while its neighbour Row11 stays
    // out.
    find<ScrollView>("List").reveal(*gallery.findDescendant("Row12"));
    EXPECT_TRUE(test::findShown("Row12"));
    EXPECT_FALSE(test::findShown("Row11"));
}

TEST_F(ControlsTest, OneWheelNotchMovesAListByOneOfItsRows) {
    const float row = ui::screenRect(*gallery.findDescendant("Row1")).height();
    const float before = ui::screenRect(*gallery.findDescendant("Row3")).centre().y;
    hand.turnWheel(centreOf("List"), -1);
    EXPECT_NEAR(std::abs(ui::screenRect(*gallery.findDescendant("Row3")).centre().y - before), row,
                1);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerBeyondItsEnd) {
    Slider& slider = find<Slider>("Slider");
    hand.clickAt(centreOf("Slider"));
    EXPECT_NEAR(slider.value(), 12, 0.01);
    EXPECT_NEAR(centreOf("Handle").x, centreOf("Slider").x, 0.5);

    // The finger ends at the window's left edge, off the slider, and the value stops at exactly 0.
    hand.drag(centreOf("Handle"), {0, 400});
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, ACopiedSwitchShowsItsOwnFaces) {
    Object& copy = instantiate(*gallery.findDescendant("Row1"), gallery.findDescendant("List"));
    copy.setSiblingIndex(0);
    // Only the copy may turn off. Had it kept references to the faces of Row1, the row it was
    // copied from would change instead.
    hand.click("Row1(Clone)/Stop");

    EXPECT_TRUE(test::findShown("Row1(Clone)/Off"));
    EXPECT_TRUE(test::findShown("Row1/On"));
}

}  // namespace
}  // namespace velmora
