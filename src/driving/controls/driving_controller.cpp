/*
 * Turns vertical pointer drags into throttle and brake counts and hands them on as fractions from
 * 0 to 1. Init builds the dials and subscribes to the drive's events. From then on MyUpdate
 * follows the drags while the train is underway and sends the result through shaftMovement to the
 * dials and the cab controller. The emergency brake and closeThrottle end in the same
 * shaftMovement. With the automatic brake the brake dial is hidden, and its count comes from
 * setAutomaticBrake.
 */
#include "driving/controls/driving_controller.h"

#include "core/app/main_controller.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/lever_dial.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/door_script.h"
#include "network/trains/train_controller.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "presentation/hints/help_controller.h"
#include "progression/feed/message_system.h"

namespace velmora {
namespace {

/// With the one lever, below this traction hardly beats resistance at speed, and the automatic
/// brake takes the difference: the train drifts, slowing gently.
constexpr float kCoastingThrottle = 0.2f;

}  // namespace

VELMORA_COMPONENT(DrivingController);

// On a screen of 16:9 or narrower a drag along the dial's travel takes a lever from end to end.
// The levers are widgets of the drive's canvas, which scales itself to the window, so no camera
// of their own needs fitting to the aspect ratio.
const float DrivingController::kLeverGain = kFullCount * Canvas::kWidth / LeverDial::kTravel;

void DrivingController::Lever::beginDrag() {
    drag_start = input::pointerPosition().y;
    counter_at_drag_start = counter;
}

// The count is reckoned from where the drag began, not added up frame by frame. A lever grabbed at
// 80 and pulled 50 counts up stops at 100, and the finger has to come back 30 counts before it
// moves down again.
void DrivingController::Lever::followDrag() {
    if (drag_start) {
        const auto width = static_cast<float>(screen::size().x);
        counter =
            counter_at_drag_start + kLeverGain * (input::pointerPosition().y - *drag_start) / width;
    }
    if (!input::pointerHeld()) drag_start.reset();
    counter = std::clamp(counter, lowest, kFullCount);
}

void DrivingController::Init() {
    object().setParent(Game::GameScene);
    // Comes first, since it makes the dials used below and the container that watchDrive shows or
    // hides.
    layOut();
    for (Lever* lever : {&accelerator, &brake}) {
        lever->dial->target->onPointerDown.add(this, [lever] { lever->beginDrag(); });
    }
    brake.dial->object().setActive(!MainController::optionData.automaticBrake());
    if (MainController::optionData.automaticBrake()) {
        accelerator.dial->markZones(PlayerTrainManager::kClosedThrottle, kCoastingThrottle);
    }
    watchDrive();
    refreshDirection();
}

void DrivingController::refreshVisibility() {
    container->setEnabled(underway());
    if (underway()) return;
    // MyUpdate follows no drag while the panel is hidden and would miss the release; an old drag
    // would then make the lever jump on return.
    accelerator.drag_start.reset();
    brake.drag_start.reset();
}

void DrivingController::StationStopEventFired(bool isStopped) {
    if (isStopped) {
        if (Game::train().isReverse) FwdRevBtnFunc();
        return;
    }
    Game::hub().doorScript->DoorOpen_CloseEvent.add(this, &DrivingController::DepartureTime);
    Game::hub().helpController->CryForHelp(HelpType::Accelerator);
}

void DrivingController::PauseEventFired(bool) {
    const bool started = !Game::hub().pantographStarting ||
                         Game::playerTrainManager->playerPathStatus != PlayerPathStatus::no_path;
    // The event comes at both ends of a pause; underway() is false while the menu is open, so the
    // hint waits for its close.
    if (underway() && started) Game::hub().helpController->CryForHelp(HelpType::Accelerator);
}

void DrivingController::DepartureTime() {
    Game::hub().doorScript->DoorOpen_CloseEvent.remove(this);
    Game::hub().messageSystem->AgendaTaskController(true);
}

void DrivingController::MyUpdate() {
    if (!underway()) return;
    accelerator.followDrag();
    if (!MainController::optionData.automaticBrake()) brake.followDrag();
    shaftMovement();
}

void DrivingController::shaftMovement() {
    accelerator.dial->show(accCounterTranslation());
    brake.dial->show(brakeCounterTranslation());
    Game::hub().cabController->ThrottleControlFunc(accCounterTranslation());
    Game::hub().cabController->BrakeControlFunc(brakeCounterTranslation());
}

void DrivingController::EmergencyBrakeBtnFunc(float speedlimit) {
    if (accelerator.counter == 0 || PlayerTrainManager::speed <= speedlimit) return;
    // Set ahead of closeThrottle, whose shaftMovement sends out both levers. At 60 km/h with a
    // limit of 10 and the throttle at 40, the brake goes to 100 and the throttle to 0; at 10 km/h
    // nothing happens.
    brake.counter = kFullCount;
    closeThrottle();
    if (speedlimit > 0 && !Game::hub().endController->stopping()) {
        Game::hub().messageSystem->messageQueue(MessageId::EmergencyBrake);
    }
}

void DrivingController::closeThrottle() {
    accelerator.counter = 0;
    // A drag still held would bring the count back from its start value at the next update.
    accelerator.drag_start.reset();
    shaftMovement();
}

void DrivingController::releaseLevers() {
    brake.counter = 0;
    closeThrottle();
}

void DrivingController::FwdRevBtnFunc() {
    Game::train().reverseTrain();
    refreshDirection();
}

void DrivingController::refreshDirection() {
    Game::hub().cabController->showDirection(Game::train().isReverse);
    if (Game::playerTrainManager->offPath()) {
        Game::hub().helpController->CryForHelp(HelpType::Reverse);
    }
}

}  // namespace velmora
