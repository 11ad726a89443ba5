#pragma once

#include <string>
#include "core/trip/trip_types.h"
#include "progression/scoring/score_types.h"

namespace velmora {

VELMORA_NAMED_ENUM(AgendaType, StationStop, Pantograph, Comfort, Accuracy, Timeliness, Headlight,
                   Cabinlight, Wiper, Door, PayloadSpeed);
enum class AgendaStatus { complete, incomplete };
enum class Repeatable { yes, no };

/// One objective of a career scenario. The scenario and the trip record share it.
struct Agenda {
    AgendaType agendaName = AgendaType::StationStop;
    AgendaStatus agendaStatus = AgendaStatus::incomplete;
    /// The job of the locomotives that it suits; `Mixed` suits all.
    JobType agendaAvalibility = JobType::Mixed;
    Repeatable _agendaMultiple = Repeatable::no;
    /// The grade that a stop must reach to count.
    ScoreLevel _agendaCategoryScoreType = ScoreLevel::Null;
    /// Must be owned before the agenda can be chosen; 0 for none.
    int _permitId = 0;
    float numbericalTarget = 0;
    /// The target that the scenario was given. A trip lowers `numbericalTarget` to the stops
    /// that it makes, so that a count of stops can always be reached.
    float plannedTarget = 0;
    /// Localisation keys. A "#" in the phrase stands for the target.
    std::string title;
    std::string phrase;
    int icon = 0;
};

/// Whether the agenda's target is a number of the trip's stops.
inline bool countsStops(AgendaType type) {
    return type == AgendaType::StationStop || type == AgendaType::Accuracy ||
           type == AgendaType::Timeliness;
}

}  // namespace velmora
