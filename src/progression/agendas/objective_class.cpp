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

void ObjectiveClass::show(const Agenda& agenda) {
    std::string phrase = LocalizationManager::GetLocalizedValue(agenda.phrase);
    for (std::size_t at = 0; (at = phrase.find('#', at)) != std::string::npos;) {
        phrase.replace(at, 1, fmt::format("{}", agenda.numbericalTarget));
    }
    objectiveName->text = LocalizationManager::GetLocalizedValue(agenda.title);
    objectiveDescription->text = std::move(phrase);
    icon->sprite = kIcons.at(static_cast<std::size_t>(agenda.icon));
    status->setActive(agenda.agendaStatus == AgendaStatus::complete);
}

}  // namespace velmora
