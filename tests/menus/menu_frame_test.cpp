/*
 * Checks two promises of the menu frame: a screen that throws while opening is reported through a
 * link and ends the switch early, and a fresh load of the menu scene leaves the profile in memory
 * as it was.
 */
#include "core/app/scene_index.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/services/links.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

class Broken : public ScreenType {
    void onOpen() override { throw std::runtime_error("broken"); }
};

using MenuFrameTest = test::MenuTest;

TEST_F(MenuFrameTest, AScreenThatFailsToOpenIsReportedAndTheSwitchStopsThere) {
    std::vector<std::string> opened;
    // The comma keeps the link and then returns true, which tells the caller that it was opened.
    links::setOpener([&](const std::string& link) { return opened.push_back(link), true; });
    settings().supportAddress = "help@example.org";
    boot();
    Object& holder = menuFrame().object().addChild("Broken");
    holder.add<Canvas>();
    menuFrame().setScreen(ScreenNames::unused, holder.add<Broken>());

    menuFrame().ShowScreen(ScreenNames::unused);
    expected_errors = 1;
    ASSERT_EQ(opened.size(), 1u);
    // The error, five blanks, and the switch's notes, which are empty.
    EXPECT_THAT(opened[0], testing::HasSubstr("Exception%3a+broken+++++%0a"));
    EXPECT_EQ(menuFrame()._previousScreenNames, ScreenNames::mainmenu) << "not carried to its end";
    links::setOpener({});
}

TEST_F(MenuFrameTest, EachVisitKeepsTheProfileInUseRatherThanItsOlderFile) {
    boot();
    // The 90 is added in memory only and not saved here, so reading the file again would lose it.
    profile().totalPlayableTime += 90;
    const int played = profile().totalPlayableTime;
    scenes::load(kMenuScene);
    runFrames(5);
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);
    EXPECT_EQ(profile().totalPlayableTime, played);
}

}  // namespace
}  // namespace velmora
