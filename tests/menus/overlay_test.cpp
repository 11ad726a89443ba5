/*
 * Checks who gets an Escape press when something lies over a menu screen. Each test opens overlays
 * on a booted menu, presses Escape through a helper that also runs a frame, then looks at which
 * named objects still show and which screen or career page is current. An overlay that takes the
 * press must keep it from whatever lies beneath.
 */
#include "core/packages/legacy/download_list.h"
#include "menus/career/career_screen_controller.h"
#include "platform/services/adverts.h"
#include "services/game_service.h"
#include "services/house_adverts.h"
#include "services/leaderboard_screen.h"
#include "support/menu_fixture.h"
#include "theme/alert_dialog.h"

namespace velmora {
namespace {

using test::findShown;

class OverlayTest : public test::MenuTest {
protected:
    OverlayTest() { boot(); }
    // The advert service is reached through a global and would otherwise outlast the test that
    // installs it.
    ~OverlayTest() override { adverts().reset(); }

    static CareerSubScreenNames careerPage() {
        return menuFrame().screen<CareerScreenController>(ScreenNames::career).subScreen();
    }
    /// Escape, and the frame in which what it closed goes.
    void escape() {
        hand.pressEscape();
        runFrames(1);
    }
};

TEST_F(OverlayTest, EscapeClosesTheTopmostOverlayFirstAndReachesTheScreenOnlyWhenNoneShows) {
    // The driver tab gives the screen a step of its own to take back, from profile to map.
    click({"Career", "DriverTab"});
    LeaderboardScreen::open(*GameService::instance);
    const AlertDialog alert = AlertDialog::show("Saved", "OK");
    runFrames(1);

    escape();
    EXPECT_FALSE(alert.showing()) << "the alert lies above the leaderboards";
    EXPECT_TRUE(findShown("LeaderboardScreen"));
    escape();
    EXPECT_FALSE(findShown("LeaderboardScreen"));
    EXPECT_EQ(careerPage(), CareerSubScreenNames::profile) << "one press, one step";
    escape();
    EXPECT_EQ(careerPage(), CareerSubScreenNames::map);
}

TEST_F(OverlayTest, TheQuitDialogAndTheDownloadQueueCloseWithoutTheScreenHearingThePress) {
    escape();
    ASSERT_TRUE(findShown("ExitDialog"));
    escape();
    EXPECT_FALSE(findShown("ExitDialog"));
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);

    hand.click("Settings");
    DownloadList::toggle();
    runFrames(1);
    ASSERT_TRUE(findShown("DownloadList"));
    escape();
    EXPECT_FALSE(findShown("DownloadList"));
    EXPECT_EQ(currentScreen(), ScreenNames::setting);
}

TEST_F(OverlayTest, AQuestionThatWantsAnAnswerKeepsEscapeToItself) {
    adverts() = std::make_unique<HouseAdverts>();
    adverts()->showConsentDialog();
    runFrames(1);
    ASSERT_TRUE(findShown("AdvertConsent"));
    escape();
    EXPECT_TRUE(findShown("AdvertConsent"));
    EXPECT_FALSE(findShown("ExitDialog")) << "the main menu heard the press beneath the question";
    hand.click("Decline");
    // With the question answered, the same key reaches the main menu, which opens its quit dialog.
    escape();
    EXPECT_TRUE(findShown("ExitDialog"));
}

}  // namespace
}  // namespace velmora
