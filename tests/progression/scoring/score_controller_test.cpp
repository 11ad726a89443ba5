/*
 * Pins down the scoring formulas and how they build up over a drive. The first two tests call
 * static functions with plain numbers. The other two open a drive and feed its controller by hand,
 * setting the clock, the count of stops or the train's speed directly, then compare the running
 * scores with the trip's record.
 */
#include "progression/scoring/score_controller.h"

#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using Scoring = test::DriveTest;

TEST_F(Scoring, TheNearerAndTheEarlierTheBetter) {
    // Full marks on the mark and just beside it on either side, nothing at the ends of the range.
    for (const auto& [distance, score] : {std::pair{0.0f, 100.0f},
                                          {0.1f, 99.667f},
                                          {-0.1f, 99.667f},
                                          {15, 50},
                                          {-15, 50},
                                          {27, 10},
                                          {29.9f, 0.333f},
                                          {-29.9f, 0.333f},
                                          {30, 0},
                                          {-30, 0}}) {
        // The score falls evenly with distance and the sign does not matter: 100 * (1 - 27 / 30) =
        // 10.
        EXPECT_NEAR(ScoreController::CalculateAccuracy(distance), score, 1e-3) << distance;
    }
    // Every minute late costs, down to nothing from four minutes on, and never pays back.
    for (const auto& [late, score] : {std::pair{-30.0f, 100.0f},
                                      {-10, 100},
                                      {-2, 30},
                                      {0, 12.5f},
                                      {0.1f, 12.1875f},
                                      {1, 9.375f},
                                      {2, 6.25f},
                                      {4, 0},
                                      {20, 0},
                                      {30, 0}}) {
        // Lateness is in minutes, and negative means early. From 12.5 on time each minute takes
        // 3.125, so 2 minutes late gives 12.5 - 6.25 = 6.25 and 4 give zero.
        EXPECT_NEAR(ScoreController::CalculateTimeliness(late), score, 1e-3) << late;
    }
}

TEST_F(Scoring, GradesGetHarderEveryTenLevels) {
    using enum ScoreLevel;
    // The upper bound of a grade belongs to it: 30 is still Average, 30.1 is Good. The bounds
    // climb with the level, so 75 falls short of Perfect at level 19 although 71 earns it at level
    // 1, and at level 60 even 100 is Great.
    const std::tuple<int, float, ScoreLevel> kCases[] = {
        {1, 30, Average}, {1, 30.1f, Good},     {1, 71, Perfect}, {10, 35, Average},
        {19, 75, Great},  {19, 75.1f, Perfect}, {60, 100, Great}};
    const int level_before = profile().driverLevel;
    for (const auto& [level, score, grade] : kCases) {
        profile().driverLevel = level;
        EXPECT_EQ(ScoreController::GetScorePhrase(score), grade) << level << ", " << score;
    }
    // The profile outlives the test, and the tests after it grade at a new player's level.
    profile().driverLevel = level_before;
}

TEST_F(Scoring, StopsAreAveragedAcrossMidnightAndPenaltiesAreCapped) {
    planTrip();
    openDrive();
    ScoreController& scoring = *Game::hub().scoreController;
    const ScoreData& timeliness = ScoreController::score(ScoreType::timeliness);

    // The average is taken over this count, so it has to be raised before each stop is scored.
    StationStopController::stationStoppedCount = 1;
    trip().start_time = 23.9f;
    // The clock stands at 23.9 and the stop is due at 24.1, so the train is 12 minutes early and
    // gets 100.
    scoring.scoreTimeliness(24.1f);
    EXPECT_FLOAT_EQ(timeliness.collectiveScore, 100);
    StationStopController::stationStoppedCount = 2;
    trip().start_time = 0.6f;
    // 24.5 is half past midnight and the clock reads 0.6, so the train is 6 minutes late and gets
    // 0; the average is (100 + 0) / 2 = 50. Compared without the wrap, it would seem almost a day
    // early and score 100.
    scoring.scoreTimeliness(24.5f);
    EXPECT_FLOAT_EQ(timeliness.collectiveScore, 50);
    EXPECT_THAT(timeliness.scoreData, testing::ElementsAre(2, 1, 1, 1, 0));

    // However many stations are missed, the penalty stops at 100.
    for (int i = 0; i < 7; ++i) scoring.CalculatePenalty(PenaltyType::StationMissed);
    EXPECT_THAT(trip().ScoreData, testing::ElementsAre(0, 50, 100, 100));
}

TEST_F(Scoring, ComfortMindsOnlyHardChangesOfSpeedAndRecordsWhatItLosesBelowZero) {
    planTrip();
    // Two levers, so that no automatic brake acts while the train coasts.
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    boardPassengers();
    const float& comfort = ScoreController::score(ScoreType::comfort).collectiveScore;
    const auto comfortRecorded = [] { return trip().ScoreData.at(3); };
    // A reference to the train's own speed, so the test can make jumps that the levers could not.
    float& speed = PlayerTrainManager::speed;

    speed = 40;
    runSeconds(2.5f);
    EXPECT_FLOAT_EQ(comfort, 100) << "starting off from rest is no event";
    speed += 3;
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(comfort, 100);

    // A loss of 20 in speed costs about 20 points, whereas the gain of 3 above cost none.
    speed -= 20;
    runSeconds(1.5f);
    EXPECT_NEAR(comfort, 80, 1);
    EXPECT_TRUE(shows("Sharp braking"));
    speed += 50;
    runSeconds(1.5f);
    EXPECT_NEAR(comfort, 30, 2);
    EXPECT_TRUE(shows("Hard Acceleration"));

    speed -= 60;
    runSeconds(1.5f);
    EXPECT_FLOAT_EQ(comfort, 0);
    // 100 less 20, 50 and 60 is -30. The running score stops at zero, but the record keeps the
    // full sum.
    EXPECT_NEAR(comfortRecorded(), -30, 3) << "the trip record keeps the loss below zero";
}

}  // namespace
}  // namespace velmora
