#include "progression/agendas/objective_class.h"

#include <fmt/core.h>
#include "core/localization/localization_manager.h"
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
    std::string text = fmt::format("{:.2f}", target);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

void ObjectiveClass::show(const Agenda& agenda) {
    std::string phrase = LocalizationManager::GetLocalizedValue(agenda.phrase);
    for (std::size_t at = 0; (at = phrase.find('#', at)) != std::string::npos;) {
        phrase.replace(at, 1, targetText(agenda.numbericalTarget));
    }
    objectiveName->text = LocalizationManager::GetLocalizedValue(agenda.title);
    objectiveDescription->text = std::move(phrase);
    icon->sprite = kIcons.at(static_cast<std::size_t>(agenda.icon));
    status->setActive(agenda.agendaStatus == AgendaStatus::complete);
}

}  // namespace velmora
