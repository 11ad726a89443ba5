/*
 * Ends a trip as a routine spread over several frames. It marks the trip as stopping, clears
 * warnings and raises climaxEvent, then takes the scores once and works out experience and, a
 * frame later, credits from the same figures. A quit goes on to the menu, other results to the
 * debriefing. The emergency brake and the save come last on both paths.
 */
#include "driving/end_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/profile/player_details.h"
#include "core/trip/game_data.h"
#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_manager.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/storage/settings.h"
#include "progression/agendas/task_controller.h"
#include "progression/debriefing/trip_payout.h"
#include "progression/feed/message_system.h"
#include "progression/scoring/score_controller.h"
#include "services/ad_script.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

float collective(ScoreType type) {
    return ScoreController::score(type).collectiveScore;
}

// The penalty stays apart from the sum: 40 for accuracy, 30 for timeliness and 20 for comfort give
// a score of 90, whatever the penalty.
TripOutcome outcomeOf(TripResult result) {
    return {.result = result,
            .is_career = Game::inCareer(),
            .stops = StationStopController::stationStoppedCount,
            .score = collective(ScoreType::accuracy) + collective(ScoreType::timeliness) +
                     collective(ScoreType::comfort),
            .penalty = collective(ScoreType::penalty)};
}

}  // namespace

void EndController::Update() {
    if (settings().debugKeys && input::keyPressed(input::Key::Z) && Game::hub().initialised()) {
        endGame(TripResult::Completed);
    }
}

void EndController::endGame(TripResult result) {
    if (!stopping()) startRoutine(EndGameRoutine(result));
}

Routine EndController::EndGameRoutine(TripResult result) {
    const bool completed = result == TripResult::Completed;
    MainController::endResult = result;
    // Set before the first wait and before climaxEvent, so a handler that calls endGame again
    // finds stopping() true and starts no second routine.
    state = EndGameState::Stopping;
    MessageSystem& feed = *Game::hub().messageSystem;
    feed.messageDequeue(MessageId::StationMissed);
    feed.messageDequeue(MessageId::Overspeeding);
    if (AdScript::instance) AdScript::instance->bannerHide();
    TrackChangeTechController::trackManager->isStopping = true;
    if (completed) MainController::playerdata.isRewardAds = true;
    MainController::AnalyticsScreen(Game::inCareer() ? "CAREER_MODE" : "CUSTOM_MODE",
                                    completed ? "Trip Completed" : "Trip Failed");
    climaxEvent(true);
    Game::hub().taskController->CompletedTask(AgendaType::Comfort, 0);
    Game::trip().usedPermitGameplayGiven(Game::trip().payloadId);
    const TripOutcome outcome = outcomeOf(result);
    // The third value is what XpSystem returns; the others are the collective scores as they
    // stand.
    Game::trip().finalScores = {collective(ScoreType::accuracy), collective(ScoreType::timeliness),
                                MainController::playerDetails->XpSystem(outcome),
                                collective(ScoreType::comfort)};
    co_await nextFrame();

    MainController::playerDetails->CreditsSystem(outcome);
    feed.closeFeed();
    PlayerTrainManager& player = *Game::playerTrainManager;
    if (result == TripResult::Quit) {
        player.gameState = GameState::gameover;
        MainController::dynamicLoad->Initialize();
        MainController::dynamicLoad->OpenScene(kMenuScene);
    } else {
        // The debriefing pays; should the window close before it opens, the pay is still due.
        application::quitting().add(this, payOutTrip);
        // If the game state has already left `playing`, the message and the extra frame are
        // skipped, but the debriefing opens all the same.
        if (player.gameState == GameState::playing) {
            // The cast needs the two enums to agree: a result other than Quit must have the number
            // of its message.
            feed.messageQueue(static_cast<MessageId>(result));
            player.gameState = GameState::gameover;
            co_await nextFrame();
        }
        co_await seconds(1);
        MainController::dynamicLoad->OpenScene(kDebriefingScene);
    }
    // Acts if the throttle is open and the train is above 10 km/h. No message is queued, since
    // stopping() is already true.
    Game::hub().drivingControls->EmergencyBrakeBtnFunc(DrivingController::kEmergencySpeed);
    if (MainController::googlePlayService) MainController::googlePlayService->SaveGame();
}

}  // namespace velmora
