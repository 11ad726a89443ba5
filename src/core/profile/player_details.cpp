/*
 * Works out what a trip earns and keeps the player's balances. During a drive DistanceCovered
 * measures the current leg; XpSystem later turns that distance, the score and the stops into
 * experience, while CreditsSystem takes the coins from the trip record. Both only store their
 * results in fields, and the balances change through CreditCountChanged, which also saves the
 * profile.
 */
#include "core/profile/player_details.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/main_controller.h"
#include "core/saves/counts.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/base/math.h"
#include "platform/scene/engine.h"
#include "services/feature_manager.h"

namespace velmora {
namespace {

constexpr int kCoinsPerTask = 4;
constexpr int kCoinsPerStop = 8;
constexpr int kCoinsPerAgenda = 5;
constexpr int kCoinsPerPermit = 3;

/// A penalty of this much costs `kPenaltyShare` of the score.
constexpr float kFullPenalty = 300;
constexpr float kPenaltyShare = 0.7f;
constexpr float kLeastScore = 20;
constexpr float kMetresPerScore = 1000;
constexpr float kDistanceBonus = 0.5f;
constexpr int kXpPerStopAndLevel = 5;

}  // namespace

void PlayerDetails::Awake() {
    application::quitting().add(this, PlayerData::SerializedPlayerData);
}

void PlayerDetails::menuTimer() {
    // The menu can open many times, and a second routine would count every second of play twice.
    if (!play_timer.running()) play_timer = startRoutine(PlayerHistory::StartUp());
    FeatureManager::reportingErrors(PlayerData::SerializedPlayerData);
}

void PlayerDetails::CreditCountChanged(int change, bool is_credits) {
    PlayerData& profile = MainController::playerdata;
    int& balance = is_credits ? profile.availableCredits : profile.availableGems;
    // Added in 64 bits, so a large change cannot overflow before the clamp. A balance of 30 with a
    // change of -50 ends at 0, and the caller is not told of the shortfall.
    balance = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{balance} + change, 0,
                                                        std::numeric_limits<int>::max()));
    profileChanged();
    PlayerData::SerializedPlayerData();
}

// Score 240 with penalty 150 loses 240 * 0.35 = 84, leaving 156. Over 5000 metres that gives 780,
// the bonus adds 390, and three stops at level 2 add 30: 1200 in all. A penalty of 450 would take
// more than the whole score, and the floor of 20 then applies.
float PlayerDetails::XpSystem(const TripOutcome& trip) {
    PlayerData& profile = MainController::playerdata;
    const float lost = trip.score * (trip.penalty / kFullPenalty * kPenaltyShare);
    const float for_distance =
        totalDistance / kMetresPerScore * std::max(trip.score - lost, kLeastScore);
    finalXp = for_distance + std::trunc(for_distance * kDistanceBonus) +
              static_cast<float>(trip.stops * profile.driverLevel * kXpPerStopAndLevel);
    // Three channels of up to 100 each make the score, so "exactly 100" would count a poor trip
    // and never a perfect one: a trip is flawless when it is completed with no penalty.
    if (trip.result == TripResult::Completed && trip.penalty == 0)
        counts::add(profile.flawsLessTrips, 1);
    return lost;
}

void PlayerDetails::CreditsSystem(const TripOutcome& trip) {
    const GameData& record = *Game::gameData;
    // Tasks and stops pay only on a completed career trip; agendas pay on any career trip, and
    // permits on every trip. Five tasks, three stops, two agendas and one permit make 20 + 24 + 10
    // + 3 = 57 coins.
    const bool pays_tasks = trip.is_career && trip.result == TripResult::Completed;
    const int for_tasks = kCoinsPerTask * record.taskCompletedCount + kCoinsPerStop * trip.stops;
    objectiveCredits =
        trip.is_career ? static_cast<float>(kCoinsPerAgenda * record.agendaCompletedCount) : 0;
    permitCredit = static_cast<float>(kCoinsPerPermit * record.usedPermitGameplay.size());
    finalCredits = static_cast<float>(pays_tasks ? for_tasks : 0) + objectiveCredits + permitCredit;
    if (finalCredits >= baseCreditValue) recordGoodTrip();
}

void PlayerDetails::recordGoodTrip() {
    std::vector<float>& history = MainController::playerdata.creditsData;
    if (history.size() < kRecordedTrips) {
        history.push_back(finalCredits);
    } else if (std::ranges::min(history) <= finalCredits) {
        history.erase(history.begin());
    }
    PlayerData::SerializedPlayerData();
}

void PlayerDetails::DistanceCovered(float units, bool is_moving) {
    // The track measures in units; the profile and the experience count metres.
    const float distance = units * kMetresPerUnit;
    PlayerHistory& history = MainController::playerHistory;
    // The distance is what remains to the station: with a leg of 1200 and 900 left, 300 are
    // covered. The leg is 0 at first, so nothing counts until a standstill has set it.
    if (is_moving && distance != last_distance && distance <= leg_length) {
        last_distance = distance;
        totalDistance = leg_length - distance;
        history.MilesDriven(totalDistance);
    } else if (!is_moving && isDistanceAssigned && distance != leg_length) {
        leg_length = distance;
        isDistanceAssigned = false;
        // The covered distance starts again from 0 with the new leg, and MilesDriven would
        // otherwise subtract the old leg's total from it.
        history.previousValue = 0;
    }
}

}  // namespace velmora
