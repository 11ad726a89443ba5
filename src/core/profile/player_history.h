#pragma once

#include <vector>

#include "platform/scene/routine.h"

namespace velmora {

struct StationListClass;

/// Keeps the statistics of the profile, as `MainController::playerHistory`. Only
/// `PermitCompleted` saves; the rest reaches the file with the next save.
class PlayerHistory {
public:
    /// The distance of the current leg that has been counted.
    float previousValue = 0;

    /// Records a new top speed, in km/h.
    static void driverSpeed(float speed);
    static void SimulationCompleted();
    /// Counts a stop in the profile and in the trip record.
    static void StationStopped();
    /// Extends the daily streak, or starts it anew after a gap.
    static void CurrentStreak();
    static void PermitCompleted();
    /// The number of permits that there are.
    static int TotalPermit();
    /// Counts a trip with that locomotive package.
    static void MostUsedTrain(int id);
    /// Counts the stops of a trip that are not skipped.
    static void MostUsedStation(const std::vector<StationListClass>& stops);
    /// Takes the distance covered so far in the current leg.
    void MilesDriven(float covered);

    /// The play timer: counts play time, and the pause before the next rewarded advert.
    static Routine StartUp();
};

}  // namespace velmora
