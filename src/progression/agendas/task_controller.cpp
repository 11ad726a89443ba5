/*
 * Judges the agendas of a career trip and mirrors them in the on-screen list. `initialize` builds
 * one card for each active agenda, so `agendaCard` and `Game::trip().activeAgendas` share their
 * indices. A report to `CompletedTask` is held against the target of each open agenda of its type;
 * when it is reached, the agenda is marked, the card at the same index is ticked and the trip's
 * completed count goes up. The number on the button is always recounted from the agendas.
 */
#include "progression/agendas/task_controller.h"

#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "presentation/hints/help_controller.h"
#include "progression/agendas/objective_layout.h"
#include "progression/scoring/score_controller.h"
#include "theme/containers.h"

namespace velmora {

namespace {

/// The value that an agenda's target is held against, from what the reporter passed.
float comparedValue(const Agenda& agenda, int value) {
    // Accuracy, timeliness and comfort are read from the running scores, so `value` is ignored for
    // them.
    switch (agenda.agendaName) {
        case AgendaType::Accuracy:
        case AgendaType::Timeliness: {
            const ScoreType channel = agenda.agendaName == AgendaType::Accuracy
                                          ? ScoreType::accuracy
                                          : ScoreType::timeliness;
            return static_cast<float>(ScoreController::score(channel).scoreData.at(
                static_cast<std::size_t>(agenda._agendaCategoryScoreType)));
        }
        case AgendaType::Comfort:
            // Only whole points count: a comfort score of 79.9 becomes 79 and does not reach a
            // target of 80.
            return std::trunc(ScoreController::score(ScoreType::comfort).collectiveScore);
        default: return static_cast<float>(value);
    }
}

bool reaches(const Agenda& agenda, float value) {
    // Speed is a ceiling and must stay below its target: with a target of 40, 39 passes and 40
    // does not. The other types pass on equality.
    if (agenda.agendaName == AgendaType::PayloadSpeed) return value < agenda.numbericalTarget;
    return agenda.numbericalTarget <= value;
}

}  // namespace

void TaskController::initialize() {
    // Without this, a second initialisation would add the handler twice, and one press would open
    // and close the list.
    TaskButton->onClick.clear();
    TaskButton->onClick.add(this, &TaskController::ToggleTaskMenu);
    TaskButton->object().setActive(true);
    taskMenu->setActive(false);
    DestoryCard();
    ChangeTaskCategory();
    watchDrive();
    if (Game::inCareer()) Game::hub().helpController->CryForHelp(HelpType::Objective);
}

void TaskController::refreshVisibility() {
    container->setEnabled(underway() && Game::inCareer());
    if (!underway()) taskMenu->setActive(false);
}

void TaskController::ToggleTaskMenu() {
    taskMenu->setActive(!taskMenu->activeSelf());
}

void TaskController::DestoryCard() {
    theme::clear(*agendaLayout);
    agendaCard.clear();
}

void TaskController::ChangeTaskCategory() {
    for (const std::shared_ptr<Agenda>& agenda : Game::trip().activeAgendas) {
        ObjectiveClass& card = buildObjectiveCard(*agendaLayout);
        card.show(*agenda);
        card.status->setActive(false);
        agendaCard.push_back(card);
    }
    showCount();
}

void TaskController::CompletedTask(AgendaType type, int value) {
    if (!Game::inCareer()) return;
    const std::vector<std::shared_ptr<Agenda>>& agendas = Game::trip().activeAgendas;
    for (std::size_t index = 0; index < agendas.size(); ++index) {
        Agenda& agenda = *agendas[index];
        // Skipping completed agendas keeps repeated reports from raising the trip's count again.
        if (agenda.agendaName != type || agenda.agendaStatus == AgendaStatus::complete) continue;
        if (!reaches(agenda, comparedValue(agenda, value))) continue;
        agenda.agendaStatus = AgendaStatus::complete;
        ChangeCardState(index);
    }
    showCount();
}

void TaskController::ChangeCardState(std::size_t index) {
    // The count below goes up even when no card exists for the index.
    if (index < agendaCard.size()) agendaCard[index]->status->setActive(true);
    ++Game::trip().agendaCompletedCount;
}

void TaskController::showCount() {
    const std::vector<std::shared_ptr<Agenda>>& agendas = Game::trip().activeAgendas;
    const auto open = std::ranges::count_if(agendas, [](const std::shared_ptr<Agenda>& agenda) {
        return agenda->agendaStatus != AgendaStatus::complete;
    });
    agendaCount->text = std::to_string(open);
}

}  // namespace velmora
