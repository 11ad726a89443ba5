/*
 * Plays the results page as a chain of routines: opening it starts one that writes the journey
 * sentence, deals out the agenda cards of a career trip, then runs up the score circles. It only
 * reads the trip's data, so the pauses pace the display and nothing else.
 */
#include "progression/debriefing/debriefing_stage1.h"

#include <fmt/core.h>
#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "driving/game.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/agendas/objective_layout.h"

namespace velmora {

namespace {

constexpr float kPauseBetweenBlocks = 0.2f;
constexpr float kPauseBetweenAgendas = 0.1f;
constexpr float kPauseBetweenCircles = 0.3f;
constexpr int kPointsPerFrame = 5;
constexpr float kFullScore = 100;
/// Every channel but the penalty at its best.
constexpr float kFullTotal = 3 * kFullScore;

std::string journeySentence(const GameData& trip, bool failed) {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    // Both are clock times in hours, so a trip past midnight gives a negative difference and gets
    // a day added: 23.5 to 0.25 is -23.25, then 0.75, or 45 minutes.
    const float hours = trip.start_time - trip.departure_time;
    const int minutes = roundToInt((hours < 0 ? hours + 24 : hours) * 60);
    return localisedFormat(failed ? "ZRL_JourneyFailed" : "ZRL_JourneyCompleted",
                           catalogue.recordOf<EngineClass>(trip.engine_id)->nameValue,
                           catalogue.GetCityClassFromID(trip.starting_station)->name(),
                           clockText(trip.departure_time),
                           catalogue.GetCityClassFromID(trip.ending_station)->name(),
                           measures::count(minutes, "ZRL_MinuteCount"), trip.stationStopped,
                           measures::count(trip.number_of_stations, "ZRL_StopCount"));
}

Routine Spin(ScoreClass circle, int value, float full) {
    circle.scoreParent->setActive(true);
    for (int shown = 0;;) {
        // The minimum makes the last step land exactly on the value, which the exit test relies
        // on: 12 shows as 5, 10, 12. Zero or a negative total ends on the first pass.
        shown = std::min(shown + kPointsPerFrame, value);
        circle.scoreText->text = std::to_string(shown);
        circle.ring->fill_amount = static_cast<float>(shown) / full;
        if (shown == value) break;
        co_await nextFrame();
    }
}

}  // namespace

void DebriefingStage1::onOpen() {
    startRoutine(Stage1());
}

void DebriefingStage1::onNextButtonPressed() {
    DebriefController::dbControl->ShowSubScreen(DebriefingSubScreenNames::Stage2);
}

Routine DebriefingStage1::Stage1() {
    const bool in_career = Game::inCareer();
    agendaBlock->setActive(in_career);
    journeyInfo->text = journeySentence(*Game::gameData, DebriefController::dbControl->isover);
    co_await seconds(kPauseBetweenBlocks);
    if (in_career) {
        co_await initiateAgendaCards();
        co_await seconds(kPauseBetweenBlocks);
    }
    co_await ScoreGathering();
}

Routine DebriefingStage1::initiateAgendaCards() {
    // A copy, so that the list being walked stays the same across the pauses.
    const std::vector<std::shared_ptr<Agenda>> agendas = Game::gameData->activeAgendas;
    int achieved = 0;
    for (const std::shared_ptr<Agenda>& agenda : agendas) {
        buildObjectiveCard(*objectiveContentArea).show(*agenda);
        if (agenda->agendaStatus == AgendaStatus::complete) ++achieved;
        totalTargets->text = fmt::format("{}/{}", achieved, agendas.size());
        co_await seconds(kPauseBetweenAgendas);
    }
    // The running count came from each agenda's status; the final figure is the trip's own count,
    // by which the gems are paid.
    totalTargets->text = fmt::format("{}/{}", Game::gameData->agendaCompletedCount, agendas.size());
}

Routine DebriefingStage1::ScoreGathering() {
    int totalScore = 0;
    for (std::size_t channel = 0; channel < scores.size(); ++channel) {
        const int value = static_cast<int>(Game::gameData->finalScores.at(channel));
        // The penalty's circle shows a positive value, but the total loses it: 80, 90 and 70 with
        // a penalty of 10 make 230 of 300.
        totalScore += static_cast<ScoreType>(channel) == ScoreType::penalty ? -value : value;
        // Not awaited, so the circles overlap; each starts 0.3 seconds after the one before.
        startRoutine(Spin(scores[channel], value, kFullScore));
        co_await seconds(kPauseBetweenCircles);
    }
    co_await Spin(total, totalScore, kFullTotal);
}

}  // namespace velmora
