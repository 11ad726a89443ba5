/*
 * Fills the career's list of scenarios and renews the finished ones in place. `GenerateLevels`
 * readies the agenda controller and the level generator, appends scenarios until the wanted number
 * is reached, then swaps out those marked `IsSucess`. Each one goes through `makeScenario`, which
 * keeps the work in progress in `careerData` while `CreateNewLevelGeneration` sets its vehicles,
 * stations, conditions and agendas. The level generator carries state from step to step, so its
 * counters are reset before the first scenario is built.
 */
#include "progression/career/career_generation.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/simulation_data.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "progression/agendas/agenda_controller.h"
#include "progression/career/career_level_generation.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

constexpr auto kMigrationKey = "SimulationDataRemoved";
constexpr int kMigrated = 12;
constexpr float kLevelsPerScenario = 2.5f;
constexpr int kFewestScenarios = 3;
constexpr int kMostScenarios = 7;
/// One in this many scenarios is played after a rewarded advert.
constexpr int kRewardOdds = 3;

CareerSimulationData& career() {
    return MainController::simulationData;
}

}  // namespace

CareerLevelGeneration& CareerGeneration::levels() const {
    return *object().component<CareerLevelGeneration>();
}

AgendaController& CareerGeneration::agendas() const {
    return *object().component<AgendaController>();
}

int CareerGeneration::availableRouteValue() {
    // The fraction is dropped inside the limits: level 12 gives 4.8 and so 4 scenarios. Level 5
    // gives 2, raised to 3, and level 20 gives 8, lowered to 7.
    const float value =
        static_cast<float>(MainController::playerdata.driverLevel) / kLevelsPerScenario;
    if (value > kFewestScenarios && value < kMostScenarios) return static_cast<int>(value);
    return value > kMostScenarios ? kMostScenarios : kFewestScenarios;
}

void CareerGeneration::GenerateLevels() {
    auto& scenarios = career().simulations;
    const bool migration = preferences::getInt(kMigrationKey) < kMigrated;
    if (migration) {
        // Dropped scenarios leave the running number too: with 20 counted and 5 in the list, the
        // next one built is number 16.
        career().simulationCountOverAll -= static_cast<int>(scenarios.size());
        scenarios.clear();
    }
    agendas().Init();
    CareerLevelGeneration& level = levels();
    // `PossibilityRoute(true)` adds to this counter without clearing it, so it starts from 0 here.
    level.possibiltyRoute = 0;
    level.inBetweenStop = 0;
    level.GetStationCount();
    level.PossibilityRoute(true);

    const auto wanted = static_cast<std::size_t>(availableRouteValue());
    // A scenario that cannot be built is left out; the tries are bounded so that a player who
    // owns too little still reaches the screen.
    for (std::size_t tries = 0;
         scenarios.size() < wanted && !level.fromRoutes.empty() && tries < 2 * wanted; ++tries) {
        if (auto scenario = makeScenario()) scenarios.push_back(std::move(scenario));
    }
    // The index moves on only past a kept or replaced scenario. After an erase, the next one has
    // already slid into the same place.
    for (std::size_t index = 0; index < scenarios.size();) {
        SimulationData& old = *scenarios[index];
        if (!old.IsSucess && !migration) {
            ++index;
            continue;
        }
        // The old scenario stays in the list while its successor is built, so its start station
        // and its reward flag can still count against the new one.
        old.activeAgendas.clear();
        old.IsSucess = false;
        old.permitId = -1;
        level.PossibilityRoute(false);
        if (auto scenario = makeScenario()) {
            scenarios[index++] = std::move(scenario);
        } else {
            scenarios.erase(scenarios.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    // Written after the list is rebuilt, so a run that stops earlier migrates again.
    preferences::setInt(kMigrationKey, kMigrated);
    MainController::permitController->PermitSerialize();
}

std::shared_ptr<SimulationData> CareerGeneration::makeScenario() {
    careerData = std::make_shared<SimulationData>();
    if (!CreateNewLevelGeneration()) return nullptr;
    // Numbered once built, so that a scenario that could not be made leaves no gap.
    careerData->no_of_Level = ++career().simulationCountOverAll;
    // Hands the scenario to the caller and leaves `careerData` null, so later building cannot
    // touch it.
    return std::exchange(careerData, nullptr);
}

bool CareerGeneration::CreateNewLevelGeneration() {
    SimulationData& scenario = *careerData;
    CareerLevelGeneration& level = levels();
    // Each selection changes permit novelty at once, and that change stays even if a later step
    // fails.
    scenario.trainID = level.EngineSelectionAutoMatic();
    scenario.coachID = level.CoachSelectionAutoMatic();
    // Success here means at least two stations in `stationid`, which the route lookup below relies
    // on.
    if (scenario.trainID < 0 || scenario.coachID < 0 || !level.FromRoutesListAdded()) return false;
    scenario.stationIDs = level.stationid;
    scenario.routeID = CareerLevelGeneration::FetchRouteIdFromFromRoute(scenario.stationIDs);
    scenario.weather = level.WeatherData();
    scenario.time = level.TimeData();
    if (scenario.weather < 0 || scenario.time < 0) return false;
    // `time` is the content id of a condition record; the hour itself is drawn from that record's
    // range.
    const Ref<ConditionClass> hours =
        MainController::allAssetManager->recordOf<ConditionClass>(scenario.time);
    if (!hours) return false;
    scenario.time_Data = random::range(hours->_startingRange, hours->_endRange);
    careerAgendaGeneration.AgendaCreation(scenario, agendas());
    scenario.IsSucess = false;
    scenario.isRewards = IsReward();
    return true;
}

bool CareerGeneration::IsReward() const {
    const auto& scenarios = career().simulations;
    // One rewarded scenario at a time: while the list holds one, no other is drawn.
    if (std::ranges::any_of(scenarios, [](const auto& scenario) { return scenario->isRewards; }))
        return false;
    // The upper bound is excluded, so 0, 1 or 2 is drawn and one in three passes.
    return random::range(0, kRewardOdds) == 1;
}

}  // namespace velmora
