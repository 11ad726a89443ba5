/*
 * Fills a scenario's agenda list by repeated picking. Templates that suit the engine's job and the
 * owned permits become candidates, and each pass copies the one whose kind has the lowest stored
 * use count. The count is raised before the next pass sorts again, so the kinds tend to take
 * turns. A repeated pick may be folded into an earlier entry, so the list can grow by less than
 * the number of passes. The scenario needs its `trainID` and `stationIDs` beforehand.
 */
#include "progression/agendas/career_agenda_generation.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/simulation_data.h"
#include "platform/base/random.h"
#include "platform/storage/preferences.h"
#include "progression/agendas/agenda_controller.h"
#include "progression/agendas/exchange_order.h"
#include "progression/permits/permit_controller.h"

namespace velmora {

namespace {

constexpr int kFewestAgendas = 3;
/// From this driver level on, a scenario may have more than the fewest agendas.
constexpr int kLevelOfMoreAgendas = 5;

// Keyed by kind, not by template, so the three grades of accuracy share one count. It lives in the
// preferences and carries over to later scenarios.
std::string useCountKey(AgendaType type) {
    return "Agenda" + std::string(nameOf(type));
}

int useCount(const Agenda* agenda) {
    return preferences::getInt(useCountKey(agenda->agendaName));
}

bool suits(const Agenda& agenda, JobType job) {
    const bool owned =
        agenda._permitId == 0 || MainController::permitController->owns(agenda._permitId);
    return owned && (agenda.agendaAvalibility == job || agenda.agendaAvalibility == JobType::Mixed);
}

int passesFor(std::size_t candidates) {
    if (MainController::playerdata.driverLevel < kLevelOfMoreAgendas) return kFewestAgendas;
    // The upper bound is excluded: 8 candidates give 3 to 7 passes.
    return random::range(kFewestAgendas, static_cast<int>(candidates));
}

}  // namespace

std::vector<std::shared_ptr<Agenda>>& CareerAgendaGeneration::AgendaCreation(
    SimulationData& scenario, const AgendaController& templates) {
    const JobType job =
        MainController::allAssetManager->recordOf<EngineClass>(scenario.trainID)->jobType;
    // Holds pointers into `templates.agendas`, so that list must not be rebuilt while the passes
    // run.
    _agendadata.clear();
    for (const Agenda& agenda : templates.agendas) {
        if (suits(agenda, job)) _agendadata.push_back(&agenda);
    }
    std::vector<std::shared_ptr<Agenda>>& chosen = scenario.activeAgendas;
    const auto stations = static_cast<int>(scenario.stationIDs.size());
    const int passes = passesFor(_agendadata.size());
    for (int pass = 0; pass < passes && !_agendadata.empty(); ++pass) {
        // Sorted anew in each pass because the last pick raised a count; the front entry then has
        // the lowest one.
        exchangeOrder(_agendadata, useCount);
        const Agenda* pick = _agendadata.front();
        const AgendaType type = pick->agendaName;
        // A copy, so that targets set or merged for this scenario leave the template unchanged.
        auto agenda = std::make_shared<Agenda>(*pick);
        // Comfort and speed keep the target drawn for the template.
        if (countsStops(type)) ThresholdAssignment(*agenda, &scenario);
        chosen.push_back(agenda);
        preferences::setInt(useCountKey(type), useCount(pick) + 1);

        if (type == AgendaType::Accuracy || type == AgendaType::Timeliness) {
            // Generic because it tests both the shared pointers in `chosen` and the plain pointers
            // in `_agendadata`.
            const auto of_type = [type](const auto& entry) { return entry->agendaName == type; };
            const int count =
                std::min(static_cast<int>(std::ranges::count_if(chosen, of_type)), stations);
            // With two stations the limit is 1, so the first pick already removes all grades of
            // its kind. With five, a second pick makes 2, below the limit of 4, and goes on to the
            // merge.
            if (count >= stations - 1) {
                std::erase_if(_agendadata, of_type);
            } else if (const auto first = std::ranges::find_if(chosen, of_type);
                       chosen.size() > 1 && *first != agenda) {
                // Later picks of a kind add to the first one of that kind, up to the stops that
                // the trip can make.
                Agenda& merged = **first;
                // With 8 stations, 4 + 4.8 = 8.8 is capped at 7. The merged entry keeps the grade
                // and phrase of the first pick.
                merged.numbericalTarget =
                    std::min(merged.numbericalTarget + agenda->numbericalTarget,
                             static_cast<float>(stations - 1));
                merged.plannedTarget = merged.numbericalTarget;
                // Drops the copy appended in this pass, now that its target is merged; its use
                // stays counted.
                chosen.pop_back();
            }
        } else if (pick->_agendaMultiple == Repeatable::no) {
            std::erase(_agendadata, pick);
        }
    }
    return chosen;
}

}  // namespace velmora
