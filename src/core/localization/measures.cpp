#include "core/localization/measures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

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

/// The form of a noun after `number`, by the rules of the language's plurals.
std::string_view pluralForm(int number, std::string_view rule) {
    const int n = std::abs(number);
    if (rule == "slavic") {
        if (n % 10 == 1 && n % 100 != 11) return ".one";
        if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return ".few";
        return ".many";
    }
    // French counts none in the singular.
    if (rule == "upto-one") return n <= 1 ? ".one" : ".many";
    return n == 1 ? ".one" : ".many";
}

}  // namespace

std::string count(int number, std::string_view key) {
    const std::string rule = LocalizationManager::GetLocalizedValue("ZRL_PluralRule");
    return filled(std::string(key) + std::string(pluralForm(number, rule)), number);
}

std::string speed(float kmh) {
    return metric() ? filled("ZRL_SpeedKmh", roundToInt(kmh))
                    : filled("ZRL_SpeedMph", roundToInt(kmh * kMilesPerKilometre));
}

std::string distance(float km) {
    // To the tenth, so that a first leg of 2.3 km does not read as 2 km, or a short one as none.
    constexpr float kTenths = 10;
    return distanceWithUnit(decimal(std::nearbyint(distanceFigure(km) * kTenths) / kTenths));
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
