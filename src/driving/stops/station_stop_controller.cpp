/*
 * Takes the player's train through a stop, from arrival to departure. StationChangeActivities()
 * notes which stop it is and announces it, then starts the routines that follow, which wait for
 * the door work before the train goes on. The first station raises the pantographs, a middle one
 * either plans the next leg or changes route by reloading the scene, and at the last one
 * StationReachedMessages() ends the trip. depart() holds the stop open until the train has a path.
 * Stops are indexes into the trip's StationList, and at() throws on one out of range.
 */
#include "driving/stops/station_stop_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/profile/player_details.h"
#include "core/profile/player_history.h"
#include "core/trip/game_data.h"
#include "driving/controls/driving_controller.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/scenery/load_route_assets.h"
#include "driving/stock/panto_anim.h"
#include "driving/stops/door_script.h"
#include "driving/stops/indication.h"
#include "network/assembly/rolling_stock.h"
#include "network/assembly/train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/scene/timing.h"
#include "platform/storage/preferences.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/waiting/render_cam_controller.h"
#include "progression/agendas/task_controller.h"
#include "progression/feed/message_system.h"
#include "progression/scoring/score_controller.h"

namespace velmora {
namespace {

constexpr float kReportDelay = 0.5f;
constexpr float kReportStep = 0.2f;
/// Seconds in which a train with no doors to work shows its first station before it moves on.
constexpr float kFirstLook = 4;

const CityClass& cityOfStop(int index) {
    return *Game::trip().StationList.at(static_cast<std::size_t>(index)).city;
}

Routine doorWork() {
    while (!Game::hub().doorScript->DoorTaskHandled) co_await nextFrame();
}

/// Without doors to work, the start would go from the loading panel to the cab before the player
/// had seen the station. Time behind the panel or under a hint does not count.
Routine firstLook() {
    // Only uncovered frames add up: 3 s behind the loading panel and then 4 s in view make 7 s of
    // waiting.
    for (float seen = 0; seen < kFirstLook;) {
        co_await nextFrame();
        if (!Game::covered()) seen += timing::delta();
    }
}

}  // namespace

void StationStopController::StationChangeActivities(bool StartingStation) {
    const GameData& trip = Game::trip();
    // With 5 stations, a target index of 4 gives 4 + 1 >= 5, so it is the last. A starting station
    // takes precedence over this.
    const bool at_end = trip.targetStationIndex + 1 >= std::ssize(trip.StationList);
    state = StartingStation ? TrainStoppage::FirstStation
            : at_end        ? TrainStoppage::LastStation
                            : TrainStoppage::MidStation;
    standing_at = StartingStation ? Game::currentStation : Game::target_station;
    // Kept as a copy, because targetStationIndex is read again later for the station after this
    // one.
    stop_index = StartingStation ? trip.currentStationIndex : trip.targetStationIndex;

    MainController::playerDetails->isDistanceAssigned = true;
    // depart() waits for this to change, so a path from the leg just finished cannot send the
    // train on.
    Game::playerTrainManager->playerPathStatus = PlayerPathStatus::no_path;
    Game::playerTrainManager->supervision->rest();
    Game::hub().indication->hide();
    // Standing at the platform is the point now, whatever the signal at its end shows.
    Game::hub().messageSystem->messageDequeue(MessageId::WaitSignal);
    // Goes out before the leaving routines start, since they read DoorTaskHandled and DoorScript
    // clears it when a stop begins.
    StationStopEvent(true);
    Game::hub().cameraController->StationCamera(*standing_at);

    if (StartingStation) {
        startRoutine(leaveFirstStation());
        return;
    }
    recordArrival();
    // The last station starts no departure; the routine begun in recordArrival() ends the trip
    // there.
    if (state == TrainStoppage::MidStation) startRoutine(leaveMidStation());
}

void StationStopController::recordArrival() {
    ++stationStoppedCount;
    PlayerHistory::StationStopped();
    Game::platform_id = standing_at->platform()->platform_id;
    timeDifference = Game::trip().timerData.at(static_cast<std::size_t>(stop_index)).arrivalData;
    startRoutine(StationReachedMessages());
}

Routine StationStopController::StationReachedMessages() {
    Game::hub().drivingControls->EmergencyBrakeBtnFunc(0);
    co_await seconds(kReportDelay);
    Game::hub().messageSystem->reportArrival(cityOfStop(stop_index).name(), Game::platform_id);
    Game::hub().scoreController->scoreAccuracy(stoppingDistance);
    co_await seconds(kReportStep);
    Game::hub().scoreController->scoreTimeliness(timeDifference);
    co_await seconds(kReportStep);
    // Saved after both scores and before the door work, which can wait on the player without
    // limit.
    PlayerData::SerializedPlayerData();
    preferences::flush();
    if (state != TrainStoppage::LastStation) co_return;

    TaskController& agendas = *Game::hub().taskController;
    agendas.CompletedTask(AgendaType::PayloadSpeed, PlayerTrainManager::speedData);
    agendas.CompletedTask(AgendaType::StationStop, stationStoppedCount);

    // With passengers aboard, the end waits for the doors to be opened, though not for everyone to
    // get off.
    co_await doorWork();
    Game::hub().endController->endGame(TripResult::Completed);
}

Routine StationStopController::leaveFirstStation() {
    // A continued trip keeps its figures, which the agendas use at the last station.
    if (!Game::continuesTrip()) {
        PlayerTrainManager::speedData = 0;
        stationStoppedCount = 0;
    }
    co_await nextFrame();
    // Already done at this point means there are no doors to work, so the first look takes the
    // place of that wait.
    if (Game::hub().doorScript->DoorTaskHandled) {
        co_await firstLook();
    } else {
        co_await doorWork();
    }
    co_await seconds(1);
    co_await raisePantographs();
    Game::hub().pantographStarting = false;
    co_await seconds(1);
    Game::hub().cameraController->CategoryBtnFunc();
    co_await depart();
}

Routine StationStopController::raisePantographs() {
    if (!MainController::allAssetManager->recordOf<EngineClass>(Game::trip().engine_id)
             ->pantoAvailable) {
        co_return;
    }
    Object& whole_train = *object().parent();
    // The camera is set before the press, so that it sees the movement from its start.
    for (const Ref<PantographData>& roof : whole_train.componentsInTree<PantographData>()) {
        Game::hub().cameraController->watchFrom(*roof->PantoCamera);
    }
    PantoAnim::pressAll(whole_train);
    while (PantoAnim::anyMoving(whole_train)) co_await nextFrame();
}

Routine StationStopController::leaveMidStation() {
    AllAssetManager::GetNextCity(cityOfStop(stop_index).stationid);
    co_await doorWork();
    if (Game::trip().StationList.at(static_cast<std::size_t>(stop_index)).stopState ==
        StopState::change) {
        // The reload replaces the departure, so neither planNextLeg() nor depart() runs.
        changeRoute();
        co_return;
    }
    co_await planNextLeg();
    co_await depart();
}

void StationStopController::changeRoute() {
    for (const int route : cityOfStop(stop_index).route_id) {
        // Looks for a route that serves both this stop and the next. If routes 3 and 7 both do,
        // the later one in the list stays; if none does, route_id is left as it was.
        if (cityOfStop(Game::trip().targetStationIndex).liesOn(route))
            Game::trip().route_id = route;
    }
    Game::reLoadScene = true;
    startRoutine(PlayerTrainManager::SceneReload());
}

Routine StationStopController::planNextLeg() {
    const int here = cityOfStop(stop_index).stationid;
    const int next = cityOfStop(Game::trip().targetStationIndex).stationid;
    // Comes before the search below, which asks again each frame until it finds the departure
    // track for this leg.
    Game::loadRouteAsstes->InstantiateObject(here, next, false);

    const Ref<TrackManager> network = TrackChangeTechController::trackManager;
    Ref<TrackItem> departure;
    while (!(departure = network->getStation(here, next, Game::platform_id))) co_await nextFrame();
    Game::hub().indication->standAt(departure->object());

    TrainController& train = Game::train();
    train.target_station = next;
    // The swap comes before the path search, so that paths are sought for the train as it will
    // leave.
    if (train.direction != departure->platform()->direction && !train.isReverse) {
        Game::trainManager->SwappingTrainOnepoint(train);
    }
    network->unsubscribeAll(train);
    train.pathFinder->findAllPaths();
    Game::hub().renderController->RenderCamNoPathFunc();
}

Routine StationStopController::depart() {
    Game::hub().cameraController->leaveStation();
    while (Game::playerTrainManager->playerPathStatus == PlayerPathStatus::no_path) {
        co_await nextFrame();
    }
    MessageSystem& feed = *Game::hub().messageSystem;
    if (!Game::hub().pantographStarting) feed.messageDequeue(MessageId::WaitingSignal);
    // Listeners hear of the departure only now, once a path exists.
    StationStopEvent(false);
    if (Game::train().pathFinder->completion_state == PathCompletionState::no_path) {
        feed.reopen();
        feed.messageDequeue(MessageId::WaitingSignal);
    }
}

}  // namespace velmora
