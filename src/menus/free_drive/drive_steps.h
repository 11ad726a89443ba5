#pragma once

#include "menus/frame/ui_manager.h"

namespace velmora {

class CityClass;

/// The steps of the free-drive set-up, in order. `DriverData` holds these numbers.
enum class DriveSubScreenNames { train, coach, fromroute, torooute, weather, time, conformed };
inline constexpr std::size_t kDriveSteps = 7;

/// The trip record's weather and start time while they are not chosen.
inline constexpr int kNotChosen = -1;

/// What stands between the player and a locomotive, coach set or station: `next` for nothing.
NextFace accessToPackage(int package_id);
NextFace accessToStation(const CityClass& station);

/// In tonnes, of one vehicle of a locomotive or coach package; 0 for one without its permit.
int weightOf(int package_id);

/// The first step whose choice the trip record lacks, or holds but cannot use; `conformed` when
/// the trip can start. No later step may be shown.
DriveSubScreenNames firstOpenStep();

}  // namespace velmora
