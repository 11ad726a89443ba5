#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "progression/agendas/agenda.h"

namespace velmora {

struct SimulationData;

/// The templates from which the career's agendas are chosen. One lives on the career screen, and
/// career generation builds the templates anew each time it runs.
class AgendaController : public Component {
public:
    std::vector<Agenda> agendas;

    /// Makes the eleven templates, with the targets that need no scenario.
    void Init();
};

/// Gives an agenda its target: with no scenario those of comfort and top speed, with one those
/// that count the scenario's stops.
void ThresholdAssignment(Agenda& agenda, const SimulationData* scenario);

}  // namespace velmora
