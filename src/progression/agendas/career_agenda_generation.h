#pragma once

#include <memory>
#include <vector>

namespace velmora {

class AgendaController;
struct Agenda;
struct SimulationData;

/// Chooses the agendas of a new career scenario: how many by the driver level, which by how
/// rarely each kind was chosen before on this device. Each scenario gets agendas of its own.
class CareerAgendaGeneration {
public:
    /// Appends the agendas to the scenario's list and returns that list.
    std::vector<std::shared_ptr<Agenda>>& AgendaCreation(SimulationData& scenario,
                                                         const AgendaController& templates);

private:
    /// The templates that may still be chosen for the scenario being built.
    std::vector<const Agenda*> _agendadata;
};

}  // namespace velmora
