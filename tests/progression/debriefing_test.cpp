/*
 * Ends trips with chosen results and follows the payout from the trip's data through the profile
 * and its save to the debriefing pages. Each test sets its figures before endTrip, because the
 * result is worked out and paid there; the pages that follow merely reveal it.
 */
#include "core/profile/player_details.h"
#include "core/trip/game_data.h"
#include "core/trip/simulation_data.h"
#include "progression/agendas/agenda.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

using test::shownText;

class DebriefingTest : public test::MenuTest {
protected:
    DebriefingTest() {
        boot();
        Game::gamemode = GameMode::custom_mode;
    }
};

TEST_F(DebriefingTest, TheResultsGiveTheStartTheDurationAndTheScores) {
    // ClearData runs with the clock at 8.25, which fixes the departure at 08:15. Moving the clock
    // on to 9 makes the trip 0.75 hours, or 45 minutes.
    trip().start_time = 8.25f;
    trip().ClearData();
    trip().start_time = 9;
    trip().stationStopped = 1;
    // The third figure is a penalty and is subtracted: 80.9 + 60 - 30 + 90 = 200.9. Fractions are
    // cut off, not rounded, so 80 and 200 are shown.
    trip().finalScores = {80.9f, 60, 30, 90};
    endTrip(TripResult::BufferCrash, 0);
    runSeconds(3);

    EXPECT_EQ(shownText("Result"), "TRIP FAILED");
    EXPECT_EQ(shownText("JourneyInfo"),
              "Kestrel E1 started from Aldmere at 08:15 and failed to reach Harrow Mill.\n"
              "The duration of travel was 45 minutes.\nThe train made 1 out of the total 2 stops.");
    EXPECT_EQ(shownText("Accuracy/Score"), "80");
    EXPECT_EQ(shownText("Total/Score"), "200");
    EXPECT_FALSE(test::findShown("Agendas"));
    EXPECT_EQ(profile().availableGems, 3);
}

TEST_F(DebriefingTest, ACompletedCareerTripIsCountedAndListsItsAgendas) {
    Game::gamemode = GameMode::career_mode;
    trip().careerData = std::make_shared<SimulationData>();
    // The # in the phrase gives way to the target, 3. The second agenda stays at its defaults and
    // makes the count 1/2.
    trip().activeAgendas = {std::make_shared<Agenda>(Agenda{.agendaStatus = AgendaStatus::complete,
                                                            .numbericalTarget = 3,
                                                            .phrase = "Stop # times."}),
                            std::make_shared<Agenda>()};
    trip().agendaCompletedCount = 1;
    endTrip(TripResult::Completed, 0);
    runSeconds(1);

    EXPECT_EQ(shownText("TotalTargets"), "1/2");
    EXPECT_TRUE(shows("Stop 3 times."));
    EXPECT_TRUE(trip().careerData->IsSucess);
    EXPECT_EQ(profile().simulationCompleted, 1);
    EXPECT_TRUE(MainController::lastPlayedCareer);
}

TEST_F(DebriefingTest, TheWholePayoutIsOnDiskBeforeAnyPressAndIsPaidOnce) {
    profile().playerXp = 100;
    trip().agendaCompletedCount = 3;
    trip().stationStopped = 12;
    MainController::playerDetails->finalCredits = 20;
    endTrip(TripResult::Completed, 380);
    const auto expectPaid = [] {
        // Reloads the profile first, so the figures checked are the stored ones.
        ASSERT_TRUE(PlayerData::DeSerializedPlayerData());
        // 100 + 380 = 480 experience. Level 1 takes 150 and level 2 takes 300, which leaves 30
        // towards the 450 of level 3.
        EXPECT_EQ(profile().driverLevel, 3);
        EXPECT_EQ(profile().playerXp, 30);
        EXPECT_EQ(profile().availableGems, 3 + 4 + 2);
        EXPECT_EQ(profile().availableCredits, 120);
    };
    expectPaid();
    // The profile already holds 9 gems here, but the header keeps the old balance until the
    // experience page has counted them in.
    EXPECT_EQ(shownText("Gems/Value"), "3") << "the header gives the payout away";

    next();
    runSeconds(3);
    EXPECT_EQ(shownText("XpValue"), "30 / 450 XP");
    EXPECT_EQ(shownText("TotalGems/Value"), "6");
    EXPECT_EQ(shownText("Gems/Value"), "9");

    // The suggestions page appears only when there is enough to suggest, so this press is
    // conditional.
    if (test::findShown("Next")) next();
    hand.click("MainMenu");
    runFrames(5);
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);
    expectPaid();
}

TEST_F(DebriefingTest, ABarThatIsJustFullDoesNotRaiseTheLevel) {
    profile().playerXp = 100;
    // 100 + 50.7 is stored as 150, exactly the bar of level 1. A level is gained only by going
    // past the bar.
    endTrip(TripResult::Completed, 50.7f);
    EXPECT_EQ(profile().driverLevel, 1);
    EXPECT_EQ(profile().playerXp, 150);
}

}  // namespace
}  // namespace velmora
