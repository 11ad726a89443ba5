/*
 * Runs the timetable side of a computer-driven train as a cycle of coroutines. `Init` sets the
 * first target and waits for a clear signal, after which the `AITrainManager` drives. At the stop
 * that driver calls `reachedStation`, which takes the stop off the itinerary, prepares the next
 * leg and waits for a signal again. The front of `stopInfos` is the target throughout, so it must
 * not be empty when a leg is prepared.
 */
#include "network/computer/ai_train_assistant.h"

#include <utility>

#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "driving/game.h"
#include "network/assembly/train_manager.h"
#include "network/computer/ai_train_manager.h"
#include "network/paths/right_of_way.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kShortestStop = 1;
constexpr float kRetryInterval = 1;
constexpr float kDepartureCheckInterval = 0.1f;
/// A train that has found no platform at its next stop for a minute goes the other way. Two full
/// stations whose trains all want the other one would otherwise wait for ever.
constexpr int kChecksBeforeTurningBack = 600;

}  // namespace

// `stops` needs at least one entry, and both it and the platform must be stored before
// `assignTarget` reads them.
void AITrainAssistant::Init(PlatformController& platform, Itinerary stops) {
    trainController = object().component<TrainController>();
    aitrainmanager = object().component<AITrainManager>();
    currentPlatform = platform;
    stopInfos = std::move(stops);
    assignTarget();
    startRoutine(DepartStateHandler());
}

int AITrainAssistant::currentStation() const {
    return currentPlatform->station_id;
}

void AITrainAssistant::reachedStation() {
    stationState = StationState::reached_station;
    // The platform is taken from the path while the path still exists, as `prepareLeg` gives it up
    // later.
    currentPlatform = trainController->pathFinder->getNextStationItem()->platform();
    stopInfos.pop_front();
    startRoutine(ReRouteNew());
}

Routine AITrainAssistant::ReRouteNew() {
    // The driver calls `reachedStation` in the middle of its own update, so the rest waits until
    // that frame is over.
    co_await nextFrame();
    // The pause comes before the check, so a train stands for at least a second even with stops
    // left. At the end of the line it plans a way back, and tries again each second while the plan
    // is empty.
    do {
        co_await seconds(kShortestStop);
        if (stopInfos.empty()) {
            stopInfos = planItinerary(currentStation(),
                                      opposite(trainController->mapDirection.leave_Direction));
        }
    } while (stopInfos.empty());

    stationState = StationState::no_deadlock;
    while (!prepareLeg()) co_await seconds(kRetryInterval);
    co_await nextFrame();
    TrackChangeTechController::trackManager->refreshAllTrains();
    co_await DepartStateHandler();
}

// Fails before it has changed anything, which `turnBack` counts on when it restores its two
// values.
bool AITrainAssistant::prepareLeg() {
    TrackManager& network = *TrackChangeTechController::trackManager;
    const Ref<TrackItem> departure =
        network.getStation(currentStation(), stopInfos.front(), currentPlatform->platform_id);
    if (!departure) return false;

    currentPlatform = departure->platform();
    // This must be read before `assignTarget` replaces `mapDirection` with that of the new leg.
    const Direction arrived = trainController->mapDirection.reach_Direction;
    assignTarget();
    // The train arrived facing one way and has to leave the other, so its locomotive changes ends,
    // unless the train is marked as reversed.
    if (arrived != trainController->mapDirection.leave_Direction && !trainController->isReverse) {
        Game::trainManager->SwappingTrainOnepoint(*trainController);
    }
    // What was found ahead belongs to the old leg, and perhaps to the old heading, so it is
    // dropped after the turn.
    aitrainmanager->clearLookAhead();
    network.unsubscribeAll(*trainController);
    trainController->FlushNextTrackItems();
    return true;
}

void AITrainAssistant::assignTarget() {
    trainController->target_station = stopInfos.front();
    trainController->mapDirection =
        MainController::routeInfo->getMapDirection(currentStation(), stopInfos.front());
    stationState = StationState::target_assigned;
}

void AITrainAssistant::turnBack() {
    Itinerary back =
        lineFrom(currentStation(), opposite(trainController->mapDirection.leave_Direction));
    if (back.empty()) return;
    // After the swap `back` holds the old itinerary, ready to be put back if the new leg cannot be
    // prepared.
    std::swap(stopInfos, back);
    // The train stands facing the leg it gave up, as though it had arrived that way.
    const MapDirection planned = trainController->mapDirection;
    // `prepareLeg` compares this direction with the new leave direction to decide whether to turn
    // the train.
    trainController->mapDirection.reach_Direction = planned.leave_Direction;
    if (!prepareLeg()) {
        std::swap(stopInfos, back);
        trainController->mapDirection = planned;
    }
}

// Polls ten times a second until the next signal is clear. A path that would take the train out
// before the player is given up again, and the search goes on.
Routine AITrainAssistant::DepartStateHandler() {
    const Ref<TrainPathFinder> finder = trainController->pathFinder;
    int fruitless_checks = 0;
    while (!signalIsClear()) {
        if (finder->selected_path && wouldGoBeforePlayer(*trainController)) {
            TrackChangeTechController::trackManager->unsubscribeAll(*trainController);
        }
        // The path is looked up afresh, since the step above may just have dropped it.
        stationState =
            finder->selected_path ? StationState::path_found : StationState::target_assigned;
        // Checks without a path add up over the whole wait, even if a path was held in between:
        // 400 before and 200 after make 600. The train then tries to turn back, and does so again
        // at 1200.
        if (!finder->selected_path && ++fruitless_checks % kChecksBeforeTurningBack == 0) {
            turnBack();
        }
        co_await seconds(kDepartureCheckInterval);
    }
    stationState = StationState::signal_free;
    co_await nextFrame();
    aitrainmanager->ReadyToDepart();
    stationState = StationState::cruising;
}

// Having no signal ahead counts as not clear, so the train stays put until a signal is found that
// shows something other than Red.
bool AITrainAssistant::signalIsClear() const {
    const Ref<TrackItem> signal = trainController->pathFinder->getNextSignalItem();
    return signal && signal->signal()->state() != SignalState::Red;
}

}  // namespace velmora
