/*
 * Runs the doors of the player's train through a stop. A stop event picks the doors on the
 * platform side and starts DoorBehaviourAtStation(), which waits for them to open, times the
 * passengers and then sets DoorTaskHandled, on which the station stop controller waits. The button
 * and the automatic closing both go through moveDoors(), and the routines follow its progress by
 * polling MainDoorState. Initialize() needs the widgets that layOut() creates.
 */
#include "driving/stops/door_script.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/timing.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "presentation/hints/help_controller.h"
#include "progression/feed/message_system.h"
#include "progression/scoring/score_controller.h"
#include "services/ad_script.h"

namespace velmora {
namespace {

/// Real seconds, which run on in a pause.
constexpr float kOpeningAllowance = 6;
/// Alighting and boarding each take this share of a stop's waiting value, in seconds.
constexpr float kExchangeShare = 0.25f;
constexpr float kDoorSoundPitch = 0.3f;

constexpr Color kBandOpen{0.529f, 0.85f, 0.109f};
constexpr Color kBandClose{0.93f, 0.109f, 0.109f};
constexpr Color kBandActive{1, 0.85f, 0.286f};

StationStopController& stop() {
    return *Game::playerTrainManager->stationStopController;
}

// With a duration of 0 the loop is skipped, so nothing is divided by 0 and the bar goes straight
// to its end. Emptying from 1 to 0 in 10 s, it stands at 0.75 after 2.5 s.
Routine runBar(Ref<Image> bar, float from, float to, float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += timing::delta()) {
        bar->fill_amount = lerp(from, to, elapsed / duration);
        co_await nextFrame();
    }
    bar->fill_amount = to;
}

}  // namespace

void DoorScript::Initialize() {
    const auto coaches =
        MainController::allAssetManager->recordOf<CoachClass>(Game::trip().coach_id);
    has_passengers = coaches->coachType == CoachType::Passenger && !Game::trip().is_OnlyEngine;
    // A train without passengers counts as done from the start, so nothing waits for its doors.
    DoorTaskHandled = !has_passengers;
    if (!has_passengers) return;
    doorControl.DoorB->onClick.add(this, &DoorScript::DoorButtonPress);
    watchDrive();
}

void DoorScript::refreshVisibility() {
    // Doors left open keep the panel up after the work is done, so that the button to close them
    // stays in reach.
    const bool finished = DoorTaskHandled && MainDoorState == DoorState::close;
    doorControl.container->setEnabled(inView() && !ended && !finished);
}

void DoorScript::StationStopEventFired(bool isStopped) {
    if (!isStopped) return;
    // Cleared before the routine starts, because a value left from the previous stop would let the
    // train go at once.
    DoorTaskHandled = false;
    charged_for_open_doors = false;
    doorControl.statusBox->setActive(false);
    PrepareToOpenDoor();
    DoorButtonVisualRefresh(MainDoorState == DoorState::open);
    Game::hub().helpController->CryForHelp(HelpType::Time);
    startRoutine(DoorBehaviourAtStation());
}

void DoorScript::PrepareToOpenDoor() {
    const bool on_left = stop().platform()->platform()->platformPosition == PlatFormPosition::left;
    activeDoorSide = Game::player->parent()->componentsInTree<DoorType>();
    std::erase_if(activeDoorSide, [=](const Ref<DoorType>& door) {
        return (door->doorSide == DoorType::Side::left) != on_left;
    });
}

Routine DoorScript::DoorBehaviourAtStation() {
    co_await waitForOpening();
    MessageSystem& feed = *Game::hub().messageSystem;
    feed.messageDequeue(MessageId::DoorStillClosed);
    const RoutineHandle waitAtStation = startRoutine(StartWaitCounter());

    if (stop().state == TrainStoppage::LastStation) {
        // The train does not leave from here, so the trip need not wait for the alighting to end;
        // the counter goes on by itself.
        co_await seconds(0.1f);
    } else {
        while (waitAtStation.running() && MainDoorState != DoorState::close) co_await nextFrame();
        // Still running means that the doors closed before the exchange was over. Doors on their
        // way to closing are active, not close, and do not end the wait yet.
        if (waitAtStation.running()) {
            Game::hub().scoreController->CalculatePenalty(PenaltyType::EarlyDeparture);
            waitAtStation.stop();
        }
        feed.messageDequeue(MessageId::WaitSignal);
        // The drive's display comes back now, and the banner would lie over it.
        if (AdScript::instance) AdScript::instance->bannerHide();
    }
    // Set once the exchange is over even if the doors are still open; Update() deals with a train
    // that moves off like that.
    DoorTaskHandled = true;
    MessageSystem::TaskCompletedCount();
    refreshVisibility();
}

Routine DoorScript::waitForOpening() {
    // Ends as soon as the doors leave the closed state, so a press after 5.9 s is in time even if
    // the doors are fully open only later.
    for (float waited = 0; MainDoorState == DoorState::close && waited < kOpeningAllowance;) {
        co_await nextFrame();
        // The player cannot be late behind the loading panel, or while being told what to do.
        if (!Game::covered()) waited += timing::realDelta();
    }
    if (MainDoorState == DoorState::close) {
        Game::hub().scoreController->CalculatePenalty(PenaltyType::DoorUnopened);
    }
    while (MainDoorState != DoorState::open) co_await nextFrame();
}

Routine DoorScript::StartWaitCounter() {
    const bool alighting = stop().state != TrainStoppage::FirstStation;
    const bool boarding = stop().state != TrainStoppage::LastStation;
    const GameData& trip = Game::trip();
    // A waiting value of 40 gives 10 s for each part: 20 s at a middle station, 10 s at the first
    // or the last.
    const float duration = trip.timerData.at(trip.currentStationIndex).WaitingTime * kExchangeShare;
    MessageSystem& feed = *Game::hub().messageSystem;

    if (boarding) feed.messageQueue(MessageId::PassengersBoarding);
    doorControl.statusBox->setActive(true);
    doorControl.completedTick->setActive(false);
    doorControl.detrain->setActive(alighting);
    doorControl.entrain->setActive(true);
    doorControl.entrainProgress->fill_amount = 0;
    if (alighting) co_await runBar(doorControl.detrainProgress, 1, 0, duration);
    if (boarding) {
        co_await runBar(doorControl.entrainProgress, 0, 1, duration);
        feed.messageQueue(MessageId::PassengersBoarded);
    }
    doorControl.detrain->setActive(false);
    doorControl.entrain->setActive(false);
    doorControl.completedTick->setActive(true);
}

void DoorScript::DoorButtonPress() {
    if (has_passengers && PlayerTrainManager::speed == 0 && MainDoorState != DoorState::active) {
        const bool opening = MainDoorState == DoorState::close;
        startRoutine(moveDoors(opening));
        if (AdScript::instance)
            opening ? AdScript::instance->bannerShow() : AdScript::instance->bannerHide();
    }
}

void DoorScript::Update() {
    if (!Game::hub().initialised() || PlayerTrainManager::speed == 0) return;
    DoorOpen_CloseEvent();
    // Doors that are already closing are neither charged for nor started a second time.
    if (MainDoorState != DoorState::close && !closing) DoorAutomaticallyControl();
}

void DoorScript::DoorAutomaticallyControl() {
    // Charges once a stop, as exchange() returns the old flag: false on the first call, then true
    // until the next stop clears it.
    if (!std::exchange(charged_for_open_doors, true)) {
        Game::hub().scoreController->CalculatePenalty(PenaltyType::DoorUnclosed);
    }
    if (MainDoorState == DoorState::open) startRoutine(moveDoors(false));
}

Routine DoorScript::moveDoors(bool opening) {
    MainDoorState = DoorState::active;
    closing = !opening;
    if (closing) doorControl.statusBox->setActive(false);
    DoorButtonVisualRefresh(opening);
    doorControl.doorSoundOpen->pitch = kDoorSoundPitch;
    doorControl.doorSoundOpen->play();

    // Every door is moved on each frame, and one that has not arrived keeps the loop going. With
    // no doors on the list it ends after one frame.
    for (bool arrived = false; !arrived;) {
        co_await nextFrame();
        arrived = true;
        for (const Ref<DoorType>& door : activeDoorSide) {
            if (door && !door->moveOneFrame(opening)) arrived = false;
        }
    }
    doorControl.doorSoundOpen->stop();
    // The state must change before the refresh, which reads it for the band's colour and for
    // hiding the panel.
    MainDoorState = opening ? DoorState::open : DoorState::close;
    DoorButtonVisualRefresh(opening);
}

void DoorScript::DoorButtonVisualRefresh(bool opening) {
    const Color at_rest = opening ? kBandOpen : kBandClose;
    doorControl.statusBand->color = MainDoorState == DoorState::active ? kBandActive : at_rest;
    doorControl.doorOpen->setActive(opening);
    doorControl.doorClose->setActive(!opening);
    refreshVisibility();
}

}  // namespace velmora
