/*
 * Clears what a trip counts, scores and records as used, while the set-up such as route, stations
 * and timetable stays; `start_time` must be set before `ClearData`, which copies it as the
 * departure time.
 */
#include "core/trip/game_data.h"

#include <algorithm>

namespace velmora {

void GameData::ClearData() {
    usedPermitGameplay.clear();
    stationStopped = 0;
    taskCompletedCount = 0;
    agendaCompletedCount = 0;
    ScoreData = {};
    finalScores = {};
    departure_time = start_time;
}

void GameData::usedPermitGameplayGiven(int permit) {
    if (permit > 0 && std::ranges::count(usedPermitGameplay, permit) == 0) {
        usedPermitGameplay.push_back(permit);
    }
}

}  // namespace velmora
