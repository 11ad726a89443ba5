#include "core/localization/measures.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "platform/base/math.h"

namespace velmora::measures {
namespace {

bool metric() {
    return MainController::optionData.metricSpeed();
}

std::string filled(std::string_view key, const auto& figure) {
    return localisedFormat(key, figure);
}

}  // namespace

std::string speed(float kmh) {
    return metric() ? filled("ZRL_SpeedKmh", roundToInt(kmh))
                    : filled("ZRL_SpeedMph", roundToInt(kmh * kMilesPerKilometre));
}

std::string distance(float km) {
    return distanceWithUnit(std::to_string(static_cast<int>(distanceFigure(km))));
}

float distanceFigure(float km) {
    return metric() ? km : km * kMilesPerKilometre;
}

std::string distanceWithUnit(std::string_view figure) {
    return filled(metric() ? "ZRL_DistanceKm" : "ZRL_DistanceMiles", figure);
}

std::string weight(int tonnes) {
    return filled("ZRL_Tonnes", tonnes);
}

std::string experience(int points) {
    return filled("ZRL_Experience", points);
}

std::string twoPlaces(float value) {
    std::string shown = fmt::format("{:.2f}", value);
    while (shown.back() == '0') shown.pop_back();
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

std::string decimal(float value) {
    std::string shown = twoPlaces(value);
    const std::string mark = LocalizationManager::GetLocalizedValue("ZRL_DecimalMark");
    // Without texts the key itself comes back.
    if (mark.size() == 1) std::ranges::replace(shown, '.', mark.front());
    return shown;
}

int speedFigure(float kmh, int step) {
    if (metric()) return roundToInt(kmh);
    return roundToInt(kmh * kMilesPerKilometre / static_cast<float>(step)) * step;
}

}  // namespace velmora::measures
