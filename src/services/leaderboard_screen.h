#pragma once

#include <array>

#include "platform/scene/component.h"

namespace velmora {

class Button;
class GameService;
class Text;

/// The screen of all the leaderboards, above the menu until it is closed: each board's best
/// score of the local account.
class LeaderboardScreen : public Component {
public:
    Ref<Text> account;
    std::array<Ref<Text>, 6> scores;
    Ref<Button> close;

    /// Shows it, or brings the open one up to date.
    static void open(const GameService& boards);

private:
    void Awake() override;
    void show(const GameService& boards);
};

/// In leaderboard_screen_layout.cpp.
LeaderboardScreen& buildLeaderboardScreen();

}  // namespace velmora
