/*
 * Follows a player who meets a locked control or camera view during a drive. A press brings up a
 * prompt; pressing a prompt that can be bought opens the permit panel and pauses the trip;
 * claiming there pays the gems and carries out the press that started it. The fixture makes three
 * permits unlocked but not owned before the drive opens, so each test starts with something to
 * buy.
 */
#include "driving/controls/cab_controller.h"
#include "driving/controls/cab_object.h"
#include "platform/scene/timing.h"
#include "presentation/cameras/camera_controller.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/permits/permit_ids.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

constexpr int kCabLight = 202;
constexpr int kHeadlight = 203;
constexpr int kCabView = permitIdOf(CameraPermitType::Cabin);

class PermitPromptTest : public test::DriveTest {
protected:
    PermitPromptTest() {
        planTrip();
        for (const int id : {kCabLight, kHeadlight, kCabView}) {
            permits().GetPermit(id)->state = PermitState::unlocked;
        }
        permits().GetPermit(kCabView)->gems = 1;
        profile().availableGems = 3;
        openDrive();
        boardPassengers();
    }

    // Finds a cab control by kind. It throws when there is none, because it returns a reference
    // and has no null to give back.
    static CabObject& control(CabObject::itemCategory kind) {
        for (const Ref<CabObject>& item : Game::hub().cabController->cabObjects) {
            if (item->_itemCategory == kind) return *item;
        }
        throw std::runtime_error("the locomotive has no such control");
    }
};

TEST_F(PermitPromptTest, AViewOrControlWithoutItsPermitOffersNothing) {
    // Registers with neither a permit nor a control, so there is nothing to prompt for.
    Game::hub().permitAccesssControl->AssignListener({}, {});
    runFrames();
    EXPECT_FALSE(findShown("Prompt"));
}

TEST_F(PermitPromptTest, ALockedControlBoughtDuringTheTripWorksAtOnceAndStaysWorking) {
    hand.click("HeadlightButton");
    EXPECT_EQ(shownText("Prompt/StatusText"), "LOCKED") << "it has no gem price";
    hand.click("Prompt");
    EXPECT_FALSE(findShown("PermitPanel")) << "a locked prompt does nothing";

    hand.click("CabLightButton");
    EXPECT_EQ(shownText("Prompt/StatusText"), "BUY");
    hand.click("Prompt");
    EXPECT_TRUE(findShown("PermitPanel"));
    // A scale of zero stops game time, so the train cannot run on behind the panel.
    EXPECT_EQ(timing::scale(), 0) << "the trip is paused while the player buys";
    EXPECT_EQ(shownText("PermitPanel/Price"), "1");

    // Held across the purchase, so the checks before and after resuming look at the same control.
    CabObject& light = control(CabObject::itemCategory::cabLight);
    hand.click("PermitPanel/Claim");
    EXPECT_EQ(profile().availableGems, 2);
    // Buying finishes the press that raised the prompt; the player need not press the button
    // again.
    EXPECT_TRUE(light.on) << "the light went on as it was bought";
    EXPECT_FALSE(findShown("PermitPanel/Claim"));
    EXPECT_EQ(shownText("PermitPanel/Gems/Value"), "2");

    hand.click("ResumeButton");
    EXPECT_FALSE(findShown("PermitPanel"));
    EXPECT_EQ(timing::scale(), 1);
    hand.click("CabLightButton");
    EXPECT_FALSE(light.on) << "later presses work the light directly";
    EXPECT_FALSE(findShown("Prompt"));
}

TEST_F(PermitPromptTest, APromptGoesTwoSecondsAfterTheLastPress) {
    hand.click("HeadlightButton");
    runSeconds(1.5f);
    hand.click("CabLightButton");
    // By now 2.5 seconds have passed since the first press but 1 since the second. The prompt is
    // still up, so the second press restarted its two seconds as well as changing its text.
    runSeconds(1);
    EXPECT_EQ(shownText("Prompt/PermitName"), "Cab Light");
    // Brings the time since the second press to 2.2 seconds, just past the limit.
    runSeconds(1.2f);
    EXPECT_FALSE(findShown("Prompt"));
}

TEST_F(PermitPromptTest, ALockedViewBoughtDuringTheTripIsShownAtOnce) {
    profile().driverLevel = 2;
    // Collects each change of view, which shows both that the locked press changed nothing and
    // that the purchase changed the view once.
    std::vector<CameraPermitType> shown;
    Game::hub().cameraController->angleChanged.add(
        [&](const AngleClass& angle) { shown.push_back(angle.angle); });
    // The camera bar comes back from the side at a touch of the left edge.
    hand.clickAt({20, 300});
    runSeconds(1);
    EXPECT_TRUE(findShown("CameraBar/Lock")) << "a view still to unlock shows so";
    hand.click("Cab View");
    EXPECT_TRUE(shown.empty()) << "a locked view only prompts";
    EXPECT_TRUE(findShown("Prompt"));
    hand.click("Prompt");
    hand.click("PermitPanel/Claim");
    // Checked before the resume: the view changes at the purchase itself, not when the panel
    // closes.
    EXPECT_THAT(shown, testing::ElementsAre(CameraPermitType::Cabin));
    hand.click("ResumeButton");
    EXPECT_EQ(profile().availableGems, 2);
}

}  // namespace
}  // namespace velmora
