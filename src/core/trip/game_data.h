#pragma once

#include <array>

#include "core/trip/simulation_data.h"
#include "core/trip/trip_types.h"
#include "platform/scene/component.h"

namespace velmora {

class CityClass;
class Permit;

/// One stop of a trip. A station can be in a trip twice, so its state is held here.
struct StationListClass {
    Ref<CityClass> city;
    StopState stopState = StopState::none;
};

/// One row of the timetable.
struct TimerData {
    /// Minutes of travel from the last stop that is not skipped.
    float timerData = 0;
    /// A third of this is the stop's length in minutes.
    float WaitingTime = 0;
    float arrivalData = 0;   ///< hours since midnight of the first day
    float depatureData = 0;  ///< hours since midnight of the first day
    int id = 0;              ///< station id
};

/// The permits of one category that are within the player's reach.
struct CareerPermitData {
    std::vector<Ref<Permit>> NotPurchasedPermit;
};

/// The trip that the menus set up and the drive scene plays. One lives for the whole run, as
/// `Game::gameData`, and what a set-up does not write stays as the last trip left it.
class GameData : public Component {
public:
    /// In hours, -1 while not chosen. During the drive this is the running clock.
    float start_time = 8;
    /// What the clock said when the trip started.
    float departure_time = 8;
    /// A `Weather` value, -1 while not chosen.
    int weather = 0;
    int timeId = 0;     ///< permit id
    int weatherId = 0;  ///< permit id
    int engine_id = 0;  ///< package id
    int coach_id = 0;   ///< package id
    int route_id = 0;
    int payloadId = 0;  ///< package and permit id, 0 for none
    int starting_station = 0;
    int ending_station = 0;
    int number_of_cars = 5;
    /// Stops made so far, and stops to make after the first.
    int stationStopped = 0;
    int number_of_stations = 0;
    Ref<CityClass> StartingStation;
    Ref<CityClass> EndingStation;
    bool is_OnlyEngine = false;
    bool is_DoubleEngine = false;
    std::vector<int> usedPermitGameplay;
    std::vector<std::shared_ptr<Agenda>> activeAgendas;
    /// One row for each entry of `StationList`.
    std::vector<TimerData> timerData;
    std::vector<StationListClass> StationList;
    /// One entry for each `PermitCategory`.
    std::vector<CareerPermitData> NotPurchasedPermit;
    std::shared_ptr<SimulationData> careerData;
    int taskCompletedCount = 0;
    int agendaCompletedCount = 0;
    /// By `ScoreType`.
    std::array<float, 4> ScoreData{};
    /// By `ScoreType`: what the trip ended with, for the debriefing.
    std::array<float, 4> finalScores{};
    TripType _tripType = TripType::none;
    /// In `StationList`: the stop that the train is at or left last, and the one it is bound for.
    int currentStationIndex = 0;
    int targetStationIndex = 0;

    /// Whether the clock stands before 6 or after 20.
    bool isNight() const { return start_time < 6 || start_time > 20; }
    /// Resets the counters before a trip starts.
    void ClearData();
    /// Records, once, that a permit was used on this trip. Ids below 1 stand for none.
    void usedPermitGameplayGiven(int permit);
};

}  // namespace velmora
