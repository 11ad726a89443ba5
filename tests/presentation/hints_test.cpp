/*
 * Checks when hints appear, how they slow the game, what ends them and how the braking hint is
 * worded. Whether a hint is still to come is kept in preferences named HelpDisplayed and a number,
 * and the number of completed simulations in the profile also counts. Both are therefore set
 * before the drive opens. The texts are compared as shown on screen, and the game's speed is read
 * from the time scale.
 */
#include <fmt/format.h>

#include "core/app/main_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/storage/preferences.h"
#include "presentation/hints/help_controller.h"
#include "progression/scoring/score_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

class Hints : public test::DriveTest {
protected:
    /// Opens the drive with only the braking hint still to come, and asks for it.
    void askForTheBrakingHintAlone() {
        // A stored 1 means that the hint is still to come and 0 that it is used up. Clearing the
        // others keeps them from taking the braking hint's place on screen.
        for (std::size_t hint = 0; hint < HelpController::kHintCount; ++hint) {
            const bool braking = hint == static_cast<std::size_t>(HelpType::Braking);
            preferences::setInt(fmt::format("HelpDisplayed{}", hint), braking ? 1 : 0);
        }
        openDrive();
        boardPassengers();
        Game::hub().helpController->CryForHelp(HelpType::Braking);
        runSeconds(3);
    }
};

TEST_F(Hints, ANewcomerMayReadTheFirstHintAtLeisure) {
    planTrip();
    profile().simulationCompleted = 0;
    openDrive();
    runSeconds(20);
    EXPECT_TRUE(shows("Let them in"));
    // After 20 seconds the hint is still up and the game still runs slowly: it waits for the press
    // and does not time out.
    EXPECT_LT(timing::scale(), 1);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(preferences::getInt("HelpDisplayed2", -1), 0);

    hand.click("DoorButton");
    runSeconds(8);
    EXPECT_EQ(timing::scale(), 1);
    EXPECT_TRUE(test::findShown("StatusBox")) << "the press that ends a hint still opens the doors";
    // The slow start costs the player no penalty.
    EXPECT_EQ(ScoreController::score(ScoreType::penalty).collectiveScore, 0);
}

TEST_F(Hints, APauseHidesTheHintWhichThenWaitsForItsPressAtNormalSpeed) {
    planTrip();
    profile().simulationCompleted = 0;
    openDrive();
    runSeconds(20);
    ASSERT_TRUE(shows("Let them in"));
    // The pause takes the hint off the screen. After Resume it comes back, now at full speed, and
    // the door button ends it as before.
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

TEST_F(Hints, TheBrakingHintGivesItsSpeedsInThePlayersUnit) {
    planTrip();
    profile().simulationCompleted = 0;
    std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
    // The rows may be fewer than needed here, and at() throws beyond the end. Taking the larger
    // size means existing rows are never cut off.
    rows.resize(std::max<std::size_t>(rows.size(), 4));
    // With this toggle off the speeds read 35 and 20, where the next case, which leaves it alone,
    // expects 60 and 30.
    rows.at(static_cast<std::size_t>(GamePlayEnumData::Speed_Unit)).gamePlayToggle = false;
    askForTheBrakingHintAlone();
    EXPECT_TRUE(
        shows("Your stop is near. Slow early and gently with the lever low, in the coast band: 35 "
              "at distance 100, 20 at 30, then creep up to the mark. Pull it right down only at "
              "walking pace, or passengers feel it."));
}

TEST_F(Hints, TheBrakingHintSendsADriverWithABrakeLeverToIt) {
    planTrip();
    profile().simulationCompleted = 0;
    // Turning off row 1 gives the driver a separate brake lever, and the hint names that lever
    // instead of the low end of the throttle.
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    askForTheBrakingHintAlone();
    EXPECT_TRUE(
        shows("Your stop is near. Power right down, then brake gently with the brake lever: 60 at "
              "distance 100, 30 at 30, then creep up to the mark. Full brake only at walking "
              "pace, or passengers feel it."));
}

TEST_F(Hints, NoneIsUsedUpBehindTheLoadingPanel) {
    planTrip();
    // Completing exactly as many simulations as the hint's own level makes the timetable hint the
    // one due.
    profile().simulationCompleted = HelpController::help[static_cast<int>(HelpType::Time)].level;
    openDrive();
    // Soon after the opening the hint must be visible, not already spent while the loading panel
    // covered it.
    runSeconds(2);
    EXPECT_TRUE(shows("The timetable"));
}

}  // namespace
}  // namespace velmora
