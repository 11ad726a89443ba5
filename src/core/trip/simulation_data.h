#pragma once

#include <memory>
#include <vector>

namespace velmora {

struct Agenda;

/// One career scenario. The career's list and the trip record share it, and its agendas.
struct SimulationData {
    int trainID = 0;  ///< package id
    int coachID = 0;  ///< package id
    int routeID = 0;
    /// The permit that the scenario is tied to, or -1.
    int permitId = -1;
    std::vector<int> stationIDs;
    int weather = 0;      ///< package id
    int time = 0;         ///< package id
    float time_Data = 0;  ///< start time in hours
    bool IsSucess = false;
    std::vector<std::shared_ptr<Agenda>> activeAgendas;
    /// Its running number.
    int no_of_Level = 0;
    /// It starts through a rewarded advert.
    bool isRewards = false;
};

/// The career's scenarios. They last for the run and are never saved.
struct CareerSimulationData {
    std::vector<std::shared_ptr<SimulationData>> simulations;
    int simulationCountOverAll = 0;
};

}  // namespace velmora
