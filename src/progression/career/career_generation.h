#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "progression/agendas/career_agenda_generation.h"

namespace velmora {

class AgendaController;
class CareerLevelGeneration;
struct SimulationData;

/// Keeps the career's scenarios filled each time the career screen opens: tops the list up to
/// the number that the driver level allows and replaces the completed ones. One lives on the
/// career screen, beside its `CareerLevelGeneration` and `AgendaController`.
class CareerGeneration : public Component {
public:
    /// The scenario being built.
    std::shared_ptr<SimulationData> careerData;
    CareerAgendaGeneration careerAgendaGeneration;

    void GenerateLevels();
    /// The number of scenarios that the list should hold.
    static int availableRouteValue();
    /// Builds `careerData`; false when the player owns too little for one.
    bool CreateNewLevelGeneration();

private:
    CareerLevelGeneration& levels() const;
    AgendaController& agendas() const;
    /// Builds a new scenario, counted in the running number. Absent when it cannot be built.
    std::shared_ptr<SimulationData> makeScenario();
    bool IsReward() const;
};

}  // namespace velmora
