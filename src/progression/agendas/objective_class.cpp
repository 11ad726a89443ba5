#include "progression/agendas/objective_class.h"

#include <fmt/core.h>

#include <cmath>

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace velmora {

namespace {

/// By `Agenda::icon`.
constexpr std::array kIcons{"gps_fixed", "schedule", "airline_seat_recline_extra",
                            "place",     "speed",    "flag",
                            "light",     "highlight"};

}  // namespace

std::string targetText(float target) {
    // Targets are hundredths of a count of stations, so two places hold them; more would show
    // the float's own error after a merge (1.0799999).
    const std::string text = measures::twoPlaces(target);
    return text == "-0" ? "0" : text;
}

std::string shownTarget(const Agenda& agenda) {
    const float target = agenda.numbericalTarget;
    if (agenda.agendaName != AgendaType::PayloadSpeed) return targetText(target);
    if (MainController::optionData.metricSpeed()) return measures::speed(target);
    // Down, so that a train kept below the figure shown is also below the target.
    const auto mph = static_cast<int>(std::floor(target * measures::kMilesPerKilometre));
    return localisedFormat("ZRL_SpeedMph", mph);
}

void ObjectiveClass::show(const Agenda& agenda) {
    std::string phrase = LocalizationManager::GetLocalizedValue(agenda.phrase);
    const std::string target = shownTarget(agenda);
    for (std::size_t at = 0; (at = phrase.find('#', at)) != std::string::npos;
         at += target.size()) {
        phrase.replace(at, 1, target);
    }
    objectiveName->text = LocalizationManager::GetLocalizedValue(agenda.title);
    objectiveDescription->text = std::move(phrase);
    icon->sprite = kIcons.at(static_cast<std::size_t>(agenda.icon));
    status->setActive(agenda.agendaStatus == AgendaStatus::complete);
}

}  // namespace velmora
