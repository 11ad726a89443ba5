#include "core/trip/timetable.h"

#include <fmt/core.h>

#include <cmath>

#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "platform/base/random.h"

namespace velmora {

namespace {

/// Minutes. A third of one is booked on each side of a stop, a quarter of one (in seconds) is
/// each of alighting and boarding: so a train that leaves as boarding ends keeps a few minutes in
/// hand at each stop, and no more.
constexpr std::array<float, 3> kWaitingValues{8, 10, 12};

}  // namespace

std::string clockText(float hours) {
    // Clock times are never negative, where this rounds as adding a half and truncating would.
    const std::int64_t milliseconds = std::llround(double{hours} * 3'600'000);
    const std::int64_t minutes = milliseconds / 60'000;
    return fmt::format("{:02}:{:02}", minutes / 60 % 24, minutes % 60);
}

void drawUpTimetable(GameData& trip) {
    AllAssetManager::TraverseTimeTravelCity();
    for (std::size_t i = 0; i < trip.timerData.size(); ++i) {
        trip.timerData[i].WaitingTime =
            kWaitingValues.at(random::range(0, int{kWaitingValues.size()}));
        trip.timerData[i].id = trip.StationList.at(i).city->stationid;
    }
}

void scheduleStops(GameData& trip) {
    float departure = 0;
    for (std::size_t i = 0; i < trip.timerData.size(); ++i) {
        TimerData& row = trip.timerData[i];
        // A station run through books no dwell. A fixed saving larger than the dwell booked
        // there made every skip cost a careful driver minutes that the legs never gave back.
        if (trip.StationList.at(i).stopState == StopState::skip) {
            departure += row.timerData / 60;
            continue;
        }
        const float dwell = row.WaitingTime / 3;
        const float arrival = departure + (dwell + row.timerData) / 60;
        departure = arrival + dwell / 60;
        row.arrivalData = arrival + trip.start_time;
        row.depatureData = departure + trip.start_time;
    }
}

}  // namespace velmora
