/*
 * Turns the ended trip into gems, coins and experience and adds them to the profile. The payout
 * notes the profile's level, experience and gems before anything changes, which lets the
 * experience page replay the rise later. Each call adds the rewards again, so it belongs once to a
 * trip.
 */
#include "progression/debriefing/trip_payout.h"

#include "core/app/main_controller.h"
#include "core/profile/player_details.h"
#include "core/saves/counts.h"
#include "core/trip/game_data.h"
#include "driving/game.h"

namespace velmora {

namespace {

constexpr int kXpPerLevel = 150;
constexpr int kAgendasPerGem = 2;
constexpr int kStopsPerGem = 5;

int tripGems(const GameData& trip) {
    // Both divisions round down: a completed trip with 5 agendas and 12 stops earns 1 + 2 + 2 = 5
    // gems.
    return (MainController::endResult == TripResult::Completed ? 1 : 0) +
           trip.agendaCompletedCount / kAgendasPerGem + trip.stationStopped / kStopsPerGem;
}

}  // namespace

int getRange(int level) {
    return kXpPerLevel * level;
}

TripPayout payOutTrip() {
    PlayerData& profile = MainController::playerdata;
    PlayerDetails& details = *MainController::playerDetails;
    TripPayout payout{.coins = counts::plus(0, details.objectiveCredits + details.finalCredits),
                      .xp = details.finalXp > 0 ? counts::plus(0, details.finalXp) : 0,
                      .trip_gems = tripGems(*Game::gameData),
                      .level_before = profile.driverLevel,
                      .xp_before = profile.playerXp,
                      .gems_before = profile.availableGems};

    // A bar that is exactly full waits for the next trip.
    for (counts::add(profile.playerXp, payout.xp);
         profile.playerXp > getRange(profile.driverLevel);) {
        // Takes off the old level's range, then raises the level: 650 points at level 2 become 350
        // at level 3.
        profile.playerXp -= getRange(profile.driverLevel++);
        ++payout.level_rises;
        MainController::AnalyticsScreen("DriverLevel    ", std::to_string(profile.driverLevel));
    }
    counts::add(profile.availableCredits, payout.coins);
    details.CreditCountChanged(payout.trip_gems + payout.level_rises, false);
    return payout;
}

}  // namespace velmora
