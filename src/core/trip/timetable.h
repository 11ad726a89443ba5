#pragma once

#include <string>

namespace velmora {

class GameData;

/// "08:05" for hours since midnight. Minutes are cut, not rounded, and days wrap.
std::string clockText(float hours);

/// Rebuilds the trip's timetable rows: the minutes of each leg, and a waiting time drawn anew for
/// each stop. Follow it with `scheduleStops`.
void drawUpTimetable(GameData& trip);

/// Works out the arrival and departure of each stop that is not skipped.
void scheduleStops(GameData& trip);

}  // namespace velmora
