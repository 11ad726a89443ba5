/*
 * Saves and loads the free-drive choices through the shared instance, and forces their values into
 * usable ranges. Card indexes get only a lower bound here, because the lists they point into are
 * not known at this level.
 */
#include "core/saves/driver_data.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/route_map/city_class.h"
#include "core/saves/save_text_file.h"

namespace velmora {
namespace {

constexpr int kLastWeather = 5;
constexpr int kLastStep = 6;
constexpr float kHoursInADay = 24;

}  // namespace

void DriverData::SerializedDriverData() {
    SaveTextFile::SaveData(SaveGameEnum::DriverData, MainController::driverData);
}

bool DriverData::DeSerializedDriverData() {
    return SaveTextFile::LoadData(SaveGameEnum::DriverData, MainController::driverData);
}

void DriverData::bringIntoRange() {
    for (int* card : {&engineSelection.driveEngineId, &coachSelection.driveCoachId,
                      &routeSelection.driveFromRoute, &routeSelection.driveToRoute}) {
        *card = std::max(*card, 0);
    }
    for (int* filter : {&routeSelection.countryFromRoute, &routeSelection.countryToRoute}) {
        *filter = std::clamp(*filter, 0, static_cast<int>(Countries::London));
    }
    driveSelection.driveSelection = std::clamp(driveSelection.driveSelection, 0, kLastStep);

    // The names refer to the members themselves, so assigning to them changes the saved choice.
    auto& [weather, hour] = conditionSelection;
    weather = std::clamp(weather, 0, kLastWeather);
    // Written as a negated range so that a NaN fails it too. An hour of 24 stays, while 24.5
    // becomes the default 8.
    if (!(hour >= 0 && hour <= kHoursInADay)) hour = ConditionSelection{}.driveTime;
}

}  // namespace velmora
