#include "platform/storage/preferences.h"
#include "presentation/hints/help_controller.h"
#include "progression/scoring/score_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using Hints = test::DriveTest;

TEST_F(Hints, ANewcomerMayReadTheFirstHintAtLeisure) {
    planTrip();
    profile().simulationCompleted = 0;
    openDrive();
    runSeconds(20);
    EXPECT_TRUE(shows("Let them in"));
    EXPECT_LT(timing::scale(), 1);
    EXPECT_EQ(preferences::getInt("HelpDisplayed2", -1), 0);

    hand.click("DoorButton");
    runSeconds(8);
    EXPECT_EQ(timing::scale(), 1);
    EXPECT_TRUE(test::findShown("StatusBox")) << "the press that ends a hint still opens the doors";
    EXPECT_EQ(ScoreController::score(ScoreType::penalty).collectiveScore, 0);
}

TEST_F(Hints, APauseHidesTheHintWhichThenWaitsForItsPressAtNormalSpeed) {
    planTrip();
    profile().simulationCompleted = 0;
    openDrive();
    runSeconds(20);
    ASSERT_TRUE(shows("Let them in"));
    hand.click("PauseButton");
    EXPECT_FALSE(shows("Let them in"));
    hand.click("ResumeButton");
    runSeconds(2);
    EXPECT_TRUE(shows("Let them in")) << "the press on Resume does not end it";
    EXPECT_EQ(timing::scale(), 1);
    hand.click("DoorButton");
    runSeconds(1);
    EXPECT_FALSE(shows("Let them in"));
}

TEST_F(Hints, NoneIsUsedUpBehindTheLoadingPanel) {
    planTrip();
    profile().simulationCompleted = HelpController::help[static_cast<int>(HelpType::Time)].level;
    openDrive();
    runSeconds(2);
    EXPECT_TRUE(shows("The timetable"));
}

}  // namespace
}  // namespace velmora
