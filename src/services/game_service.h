#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace velmora {

struct PlayerData;

/// The six leaderboards: submits the profile's scores to them and opens their screen. One lives
/// from the first visit to the menu on, as `GameService::instance`.
class GameService : public Component {
public:
    static inline Ref<GameService> instance;

    static constexpr std::array<const char*, 6> leaderboardIDs{
        "SimulationCompleted", "MilesDriven",    "PermitCompleted",
        "TotalTime",           "LongestStreaks", "FlawLessTrip"};

    /// The games service's ids of the same boards, from the settings.
    std::array<std::string, 6> leaderboardIDsCodes;

    /// The profile's score for each board that gets one, in the order of submission.
    static std::vector<std::pair<int, long long>> profileScores(const PlayerData& profile);

    /// Submits the score twice, the plain and the immediate way.
    void LoadLeaderBoard(const std::string& leaderBoardId, long long leaderBoardScore);
    /// While signed in, submits the profile's scores.
    void submitProfileScores();
    /// Opens the screen of all the leaderboards.
    void ShowLeaderBoard();

private:
    void Awake() override;
};

}  // namespace velmora
