#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class TrackItem;

enum class TrainStoppage { NoStopped, FirstStation, MidStation, LastStation };

/// Runs everything that happens while the player's train stands at a station, from the arrival
/// report to the path for the next leg. It lives on the train's head.
class StationStopController : public Component {
public:
    /// Stops made on this trip, the first station not counted.
    static inline int stationStoppedCount = 0;

    /// The kind of the latest stop.
    TrainStoppage state = TrainStoppage::NoStopped;
    /// True as a stop begins; false once the next leg has a path. None follows the last stop.
    Event<bool> StationStopEvent;
    /// How far short of the stopping point the train came to rest; below 0 when beyond it.
    float stoppingDistance = 0;
    /// The hour at which the train was due at the latest stop.
    float timeDifference = 0;

    /// Starts a stop.
    void StationChangeActivities(bool StartingStation);
    /// The platform of the latest stop.
    Ref<TrackItem> platform() const { return standing_at; }
    /// Its row in the trip's stop list and timetable.
    int stopIndex() const { return stop_index; }

private:
    void recordArrival();
    Routine StationReachedMessages();
    Routine leaveFirstStation();
    Routine raisePantographs();
    Routine leaveMidStation();
    void changeRoute();
    Routine planNextLeg();
    Routine depart();

    Ref<TrackItem> standing_at;
    int stop_index = 0;
};

}  // namespace velmora
