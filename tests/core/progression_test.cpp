/*
 * Checks what a finished trip adds to the profile: coins, distance, experience, streaks and
 * favourites. The fixture boots a new profile, and the tests set up the current trip or feed in
 * distances, call the reward methods directly and read the results. Trip figures and lifetime
 * figures are kept apart, so clearing the trip must leave the profile alone.
 */
#include "core/profile/player_details.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Progression : public test::GameTest {
protected:
    Progression() { boot(); }

    static PlayerDetails& details() { return *MainController::playerDetails; }

    /// In track units, as the drive hands them over.
    static void driveLeg(int length) {
        details().isDistanceAssigned = true;
        details().DistanceCovered(static_cast<float>(length), false);
        for (int left = length; left >= 0; left -= 10) {
            details().DistanceCovered(static_cast<float>(left), true);
        }
    }
};

TEST_F(Progression, CoinsDependOnModeAndResult) {
    trip().taskCompletedCount = 3;
    trip().agendaCompletedCount = 2;
    for (const int permit : {201, 201, 0, -1}) trip().usedPermitGameplayGiven(permit);
    const std::pair<TripOutcome, float> cases[] = {{{TripResult::Completed, true, 4}, 57},
                                                   {{TripResult::BufferCrash, true, 4}, 13},
                                                   {{TripResult::Completed, false, 4}, 3}};
    for (const auto& [outcome, coins] : cases) {
        details().CreditsSystem(outcome);
        EXPECT_EQ(details().finalCredits, coins);
    }
    // Of the three trips just the 57 enters the history.
    EXPECT_THAT(profile().creditsData, ElementsAre(57));
}

TEST_F(Progression, FullCoinHistoryLosesItsOldestOnlyToAsGoodATrip) {
    profile().creditsData = {90, 80, 70, 70, 70, 64};
    // This trip leaves the six entries as many as they were. The next one removes the oldest, 90,
    // and its own figure is not added, so five remain.
    details().CreditsSystem({TripResult::Completed, true, 7});
    EXPECT_EQ(profile().creditsData.size(), 6u);
    details().CreditsSystem({TripResult::Completed, true, 8});
    EXPECT_THAT(profile().creditsData, ElementsAre(80, 70, 70, 70, 64));
}

TEST_F(Progression, DistancesAreCountedInMetresOfTwoAUnit) {
    driveLeg(1150);
    // 1150 units of two metres each. Despite its name, milesDriven holds metres.
    EXPECT_EQ(profile().milesDriven, 2300);
    EXPECT_FLOAT_EQ(details().totalDistance, 2300);
}

TEST_F(Progression, ExperienceComesFromTheLastLegTheScoreAndTheStops) {
    driveLeg(500);
    driveLeg(1250);
    // Both legs count here: 500 + 1250 units make 3500 metres.
    EXPECT_EQ(profile().milesDriven, 3500);
    profile().driverLevel = 3;
    details().XpSystem({.stops = 2, .score = 80});
    // The last term is for the stops: 2 stops at level 3, times 5, give 30 and a total of 330.
    EXPECT_FLOAT_EQ(details().finalXp, 200 + 100 + 2 * 3 * 5);
    EXPECT_FLOAT_EQ(details().XpSystem({.score = 100, .penalty = 600}), 140);
    EXPECT_FLOAT_EQ(details().finalXp, 50 + 25);
}

TEST_F(Progression, FlawlessMeansCompletedWithoutAPenalty) {
    details().XpSystem({.result = TripResult::Completed, .score = 100, .penalty = 10});
    // A skipped station spoils the trip even without a penalty, just as a penalty of 10 spoils the
    // completed one above.
    details().XpSystem({.result = TripResult::StationSkipped, .score = 100});
    EXPECT_EQ(profile().flawsLessTrips, 0);
    details().XpSystem({.result = TripResult::Completed, .score = 240});
    details().XpSystem({.result = TripResult::Completed, .score = 300});
    EXPECT_EQ(profile().flawsLessTrips, 2);
}

TEST_F(Progression, NextTripStartsWithNoStopsCounted) {
    PlayerHistory::StationStopped();
    trip().ClearData();
    PlayerHistory::StationStopped();
    EXPECT_EQ(trip().stationStopped, 1);
    EXPECT_EQ(profile().stationStopped, 2);
}

TEST_F(Progression, StreakSurvivesOneMissedDay) {
    // Days since the previous check, and the streak then expected. A second look on the same day
    // adds nothing, a gap of two days goes from 2 to 4 and so counts the missed day too, and a gap
    // of three starts again at 1.
    const std::pair<int, int> days_later_and_streak[] = {{0, 1}, {0, 1}, {1, 2}, {2, 4}, {3, 1}};
    for (const auto& [days, streak] : days_later_and_streak) {
        backend.date += std::chrono::days(days);
        runFrames();
        PlayerHistory::CurrentStreak();
        EXPECT_EQ(profile().currentStreakDays, streak);
    }
}

TEST_F(Progression, OnePlayTimerRunsHoweverOftenTheMenuOpens) {
    profile().rewardAdsCount = 297;
    details().menuTimer();
    // A second timer running beside the first would bring the play time to 6 instead of 3.
    details().menuTimer();
    runSeconds(3.5f);
    EXPECT_EQ(profile().totalPlayableTime, 3);
    EXPECT_FALSE(profile().isRewardAds);
    runSeconds(1);
    EXPECT_TRUE(profile().isRewardAds);
}

TEST_F(Progression, FavouriteStationLeavesSkippedStopsOut) {
    setStops({1, 2, 3, 2, 1});
    // Stations 1 and 2 both occur twice. Skipping the first stop at station 2 leaves it with one,
    // so station 1 wins.
    trip().StationList[1].stopState = StopState::skip;
    PlayerHistory::MostUsedStation(trip().StationList);
    EXPECT_EQ(profile().cityName, catalogue().GetCityClassFromID(1)->name());
}

}  // namespace
}  // namespace velmora
