#pragma once

#include "platform/base/fields.h"

namespace velmora {

struct EngineSelection {
    static constexpr std::string_view kSavedName = "EngineSelection";

    int driveEngineId = 0;
    VELMORA_FIELDS(EngineSelection, driveEngineId);
};

struct CoachSelection {
    static constexpr std::string_view kSavedName = "CoachSelection";

    int driveCoachId = 0;
    VELMORA_FIELDS(CoachSelection, driveCoachId);
};

struct ConditionSelection {
    static constexpr std::string_view kSavedName = "ConditionSelection";

    int driveWeather = 0;
    float driveTime = 8;  ///< hours
    VELMORA_FIELDS(ConditionSelection, driveWeather, driveTime);
};

struct RouteSelection {
    static constexpr std::string_view kSavedName = "RouteSelection";

    int driveFromRoute = 0;
    int driveToRoute = 0;
    int countryFromRoute = 0;
    int countryToRoute = 0;
    VELMORA_FIELDS(RouteSelection, driveFromRoute, driveToRoute, countryFromRoute, countryToRoute);
};

struct DriveSelection {
    static constexpr std::string_view kSavedName = "DriveSelection";

    int driveSelection = 1;  ///< the step to resume
    VELMORA_FIELDS(DriveSelection, driveSelection);
};

/// The cards last chosen in the free-drive set-up, by their places in its lists.
/// `MainController::driverData` is the one in use. How many locomotive, coach and station cards
/// there are is known only to the screens, which hold the indexes below that.
struct DriverData {
    static constexpr std::string_view kSavedName = "DriverData";

    EngineSelection engineSelection;
    CoachSelection coachSelection;
    ConditionSelection conditionSelection;
    RouteSelection routeSelection;
    DriveSelection driveSelection;
    VELMORA_FIELDS(DriverData, engineSelection, coachSelection, conditionSelection, routeSelection,
                   driveSelection);

    /// Saves the choices in use.
    static void SerializedDriverData();
    /// Replaces the choices in use when their file can be read, and says whether it did.
    static bool DeSerializedDriverData();

    void bringIntoRange();
};

}  // namespace velmora
