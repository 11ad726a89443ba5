/*
 * Keeps one leaderboard screen at a time in `open_screen` and fills it with the signed-in
 * account's best scores. `open` builds the screen when that `Ref` is empty, then `show` rewrites
 * the texts, so calling it again refreshes the screen already up. Pressing close destroys the
 * screen's object.
 */
#include "services/leaderboard_screen.h"

#include <fmt/format.h>

#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "platform/scene/object.h"
#include "platform/services/games_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/game_service.h"

namespace velmora {
namespace {

// Has to stay the index of the distance entry in the layout's `kBoards`, since that order also
// numbers `scores`.
constexpr std::size_t kDistanceBoard = 1;
constexpr float kMetresInAKilometre = 1000;

Ref<LeaderboardScreen> open_screen;

std::string shown(std::size_t board, long long score) {
    if (board == kDistanceBoard) {
        // A score of 12500 becomes 12.5 here, before `measures` turns it into text.
        const float km = static_cast<float>(score) / kMetresInAKilometre;
        return measures::distanceWithUnit(measures::decimal(measures::distanceFigure(km)));
    }
    return std::to_string(score);
}

}  // namespace

void LeaderboardScreen::open(const GameService& boards) {
    if (!open_screen) open_screen = buildLeaderboardScreen();
    open_screen->show(boards);
}

void LeaderboardScreen::Awake() {
    close->onClick.add(this, [this] { destroy(object()); });
}

void LeaderboardScreen::show(const GameService& boards) {
    const std::optional<GamesAccount> player = gamesService()->lastSignedInAccount();
    account->text = localisedFormat("ZRL_LeaderboardAccount", player ? player->name : "");
    const std::map<std::string, long long> best = gamesService()->bestScores();
    for (std::size_t board = 0; board < scores.size(); ++board) {
        // A board with no entry shows "-", while a stored 0 still goes through `shown` and reads
        // as a figure.
        const auto found = best.find(boards.leaderboardIDsCodes.at(board));
        scores.at(board)->text = found == best.end() ? "-" : shown(board, found->second);
    }
}

}  // namespace velmora
