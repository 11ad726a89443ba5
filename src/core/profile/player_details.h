#pragma once

#include "core/trip/trip_types.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// What a trip's rewards are worked out from, besides the trip record.
struct TripOutcome {
    TripResult result = TripResult::Quit;
    bool is_career = false;
    /// Not counting the first station.
    int stops = 0;
    /// The collective scores for accuracy, timeliness and comfort, summed.
    float score = 0;
    /// The collective score of the penalty channel.
    float penalty = 0;
};

/// Works out the coins and experience of a trip, which the debriefing then pays, and changes the
/// player's balances. One lives from the first visit to the menu on, as
/// `MainController::playerDetails`, and saves the profile when the game is quit.
class PlayerDetails : public Component {
public:
    /// The least coins that count as a good trip, and the price basis until enough are recorded.
    static constexpr float baseCreditValue = 50;
    /// That many good trips are recorded.
    static constexpr std::size_t kRecordedTrips = 6;

    /// Coins, gems or driver level have changed; whatever shows them should look again.
    Event<> profileChanged;

    // The rewards of the last trip.
    float finalXp = 0;
    float objectiveCredits = 0;
    float permitCredit = 0;
    float finalCredits = 0;

    /// Metres covered since the last stop.
    float totalDistance = 0;
    /// Set at every stop: the next standstill starts a new leg.
    bool isDistanceAssigned = false;

    /// Saves the profile, and starts the play timer the first time. For when the main menu opens.
    void menuTimer();
    /// Adds to the coins or else the gems, never going below 0, and saves the profile.
    void CreditCountChanged(int change, bool is_credits);

    /// Sets `finalXp` and counts a flawless trip. Returns the score lost to penalties, which the
    /// debriefing shows in place of the penalty channel's own.
    float XpSystem(const TripOutcome& trip);
    /// Sets the coins of the trip.
    void CreditsSystem(const TripOutcome& trip);
    /// Call every frame of a drive with the whole distance to the next station, in track units.
    void DistanceCovered(float units, bool is_moving);

private:
    void Awake() override;
    void recordGoodTrip();

    RoutineHandle play_timer;
    float leg_length = 0;
    float last_distance = 0;
};

}  // namespace velmora
