/*
 * Turns the player's profile into leaderboard scores and submits them to the games service.
 * `Awake` publishes the instance and copies the board ids from the settings; `submitProfileScores`
 * then pairs each score from `profileScores` with the id at the same place. Nothing is submitted
 * while signed out.
 */
#include "services/game_service.h"

#include "core/app/main_controller.h"
#include "platform/base/log.h"
#include "platform/services/games_service.h"
#include "platform/storage/settings.h"
#include "services/google_play_service.h"
#include "services/leaderboard_screen.h"

namespace velmora {
namespace {

constexpr int kSecondsInAnHour = 3600;

/// The boards, by their places in the settings' list of board ids.
enum LeaderBoardType {
    // The values index `leaderboardIDsCodes`, so their order must match the settings' list. The
    // sixth board has no value here and gets no score.
    simulationCompleted,
    milesDriven,
    permitCompleted,
    totalTime,
    longestStreaks
};

}  // namespace

void GameService::Awake() {
    instance = this;
    leaderboardIDsCodes = settings().leaderboards;
}

// Play time is submitted in whole hours: 100000 seconds become 27.
std::vector<std::pair<int, long long>> GameService::profileScores(const PlayerData& profile) {
    // All the hours played, not what is left of them after whole days.
    return {{milesDriven, profile.milesDriven},
            {permitCompleted, profile.permitCompleted},
            {totalTime, profile.totalPlayableTime / kSecondsInAnHour},
            {longestStreaks, profile.longestStreakDays},
            {simulationCompleted, profile.simulationCompleted}};
}

void GameService::LoadLeaderBoard(const std::string& leaderBoardId, long long leaderBoardScore) {
    gamesService()->submitScore(leaderBoardId, leaderBoardScore, "");
    gamesService()->submitScoreImmediate(
        leaderBoardId, leaderBoardScore, "", [](std::optional<std::string> error) {
            // A failed submission is only logged; the score is not sent again from here.
            if (error) log::info("Failed to Submit Score Immediate {}", *error);
        });
}

void GameService::submitProfileScores() {
    if (!GooglePlayService::isSignedIn()) return;
    for (const auto& [board, score] : profileScores(MainController::playerdata))
        LoadLeaderBoard(leaderboardIDsCodes.at(static_cast<std::size_t>(board)), score);
}

void GameService::ShowLeaderBoard() {
    LeaderboardScreen::open(*this);
}

}  // namespace velmora
