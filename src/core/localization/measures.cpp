#include "core/localization/measures.h"

#include <fmt/format.h>

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/base/math.h"

namespace velmora::measures {
namespace {

bool metric() {
    return MainController::optionData.metricSpeed();
}

std::string filled(std::string_view key, const auto& figure) {
    return fmt::format(fmt::runtime(LocalizationManager::GetLocalizedValue(key)), figure);
}

}  // namespace

std::string speed(float kmh) {
    return metric() ? filled("ZRL_SpeedKmh", roundToInt(kmh))
                    : filled("ZRL_SpeedMph", roundToInt(kmh * kMilesPerKilometre));
}

std::string distance(float km) {
    return metric() ? filled("ZRL_DistanceKm", static_cast<int>(km))
                    : filled("ZRL_DistanceMiles", static_cast<int>(km * kMilesPerKilometre));
}

std::string experience(int points) {
    return filled("ZRL_Experience", points);
}

int speedFigure(float kmh, int step) {
    if (metric()) return roundToInt(kmh);
    return roundToInt(kmh * kMilesPerKilometre / static_cast<float>(step)) * step;
}

}  // namespace velmora::measures
