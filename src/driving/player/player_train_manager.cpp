/*
 * Runs the player's train frame by frame: levers become a speed, the train moves by it, and then
 * the supervision looks at the track from the new position. `Awake()` gathers the parts on the
 * train, and `begin()` waits for the hub before it lets the levers act. The speed is static and
 * without sign; the direction is kept by the train controller.
 */
#include "driving/player/player_train_manager.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/profile/player_history.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/engine_power_calculation.h"
#include "driving/player/track_supervision.h"
#include "driving/stock/panto_anim.h"
#include "driving/stock/wheel_data.h"
#include "driving/stops/station_stop_controller.h"
#include "network/assembly/rolling_stock.h"
#include "network/trains/train_controller.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "presentation/display/text_controller.h"
#include "presentation/hints/help_controller.h"
#include "presentation/sound/sound_data.h"
#include "presentation/sound/train_sound_manager.h"
#include "presentation/waiting/render_cam_controller.h"

namespace velmora {
namespace {

constexpr float kRespacingPause = 3;
constexpr float kReloadPause = 4;

bool inScreenMargin(Vec2 point) {
    // The middle box is not centred: on a 1920 by 1080 screen it runs from 192 to 1440 across and
    // from 135 to 945 in height. A point on its edge is not in the margin.
    const glm::ivec2 size = screen::size();
    const glm::ivec2 low(size.x / 10, size.y / 8);
    const glm::ivec2 high(size.x - size.x / 4, size.y - size.y / 8);
    return glm::any(glm::lessThan(point, Vec2(low))) ||
           glm::any(glm::greaterThan(point, Vec2(high)));
}

/// The brake of the one-lever mode: full with the throttle closed, and otherwise as much as
/// traction falls short of a slight gain.
float simpleAccelation(float throttle, float speed_dt) {
    constexpr float kSlightGain = 0.1f;
    constexpr float kFullShortfall = 2.2f;
    if (throttle <= PlayerTrainManager::kClosedThrottle) return 1;
    // No time has passed in such a frame, and the division below would fail.
    if (timing::delta() == 0) return 0;
    // With the speed merely held, the brake is 0.1 / 2.2, about 0.05; a loss of 2.1 km/h a second
    // brings it to 1, and a gain of 0.1 or more to 0.
    return clamp01((kSlightGain - speed_dt / timing::delta()) / kFullShortfall);
}

}  // namespace

const std::vector<Ref<CompartmentData>>& PlayerTrainManager::cars() const {
    return object().component<TrainData>()->TrainPattern;
}

Object& PlayerTrainManager::engineBody() const {
    return cars().at(0)->object();
}

void PlayerTrainManager::Awake() {
    // These two are static and would otherwise carry over from the previous drive scene.
    speed = 0;
    isOutPos = false;
    trainController = object().component<TrainController>();
    stationStopController = object().add<StationStopController>();
    supervision = object().add<TrackSupervision>(*this);
    // Searched from the head's parent, so that wheels on objects beside the head are found too.
    wheel_sets = object().parent()->componentsInTree<WheelData>();
    powerCalculator = object().componentInTree<EnginePowerCalculation>();
    powerCalculator->init(*object().component<TrainData>());
    maxspeed = powerCalculator->top_speed;
    startRoutine(begin());
}

Routine PlayerTrainManager::begin() {
    TrainSoundManager::soundTrain(object());
    if (const Ref<SoundData> lead = engineBody().component<SoundData>())
        soundManager = lead->TrainSound;
    while (!Game::hub().initialised()) co_await nextFrame();
    // Subscribes to the path events before the station controller is first called, so that none
    // raised by that call is missed.
    supervision->begin();
    Game::hub().renderController->RenderCamNoPathFunc();
    stationStopController->StationChangeActivities(true);
    startRoutine(ReassigningPositionLoop());
    co_await nextFrame();
    instantiated = true;
}

Routine PlayerTrainManager::ReassigningPositionLoop() {
    for (;;) {
        co_await seconds(kRespacingPause);
        // On a connecting spline the respacing is skipped and tried again three seconds later.
        if (!trainController->checkIfConnectingSpline()) trainController->ReassigningPosition();
    }
}

Routine PlayerTrainManager::SceneReload() {
    MainController::dynamicLoad->Initialize();
    co_await seconds(kReloadPause);
    MainController::dynamicLoad->OpenScene(kDriveScene);
}

void PlayerTrainManager::Update() {
    // With no pointer held, the last answer stands.
    if (input::pointerHeld()) isOutPos = inScreenMargin(input::pointerPosition());
    // Judged from the speed of the previous frame, so a start or a stop is reported one frame
    // after `ApplySpeeds()` has made it, and once for each change.
    const PlayerState now = speed > 0 ? PlayerState::running : PlayerState::stopping;
    if (std::exchange(state, now) != now) SpeedChangeFunc(now == PlayerState::stopping);
    // Held back until `begin()` has run through, as the levers and the display come with the
    // initialised hub.
    if (instantiated) ApplySpeeds();
    trainController->MyUpdate();
    supervision->CheckForTrackItems();
    WheelRotationUpdate();
}

// The order matters: the automatic brake is worked out from the gain left by traction and
// resistance, before the brake itself takes effect, and the clamp comes last because braking at
// rest gives a speed below 0.
void PlayerTrainManager::ApplySpeeds() {
    DrivingController& levers = *Game::hub().drivingControls;
    const float before = speed;
    if (!PantoAnim::isAvailable) {
        speed = powerCalculator->calculateSpeed(speed, levers.accCounterTranslation());
    }
    speed = powerCalculator->decelaration(speed);
    if (MainController::optionData.automaticBrake()) {
        levers.setAutomaticBrake(simpleAccelation(levers.accCounterTranslation(), speed - before));
    }
    speed = powerCalculator->braking(speed, levers.brakeCounterTranslation());
    speed = std::clamp(speed, 0.0f, static_cast<float>(maxspeed));
    // An empty `blocked_by_buffer` equals no direction, so this holds the train only after a
    // buffer was hit and only towards it.
    if (blocked_by_buffer == trainController->direction) speed = 0;
    trainController->setSpeed(speed);
    Game::hub().textController->showSpeed(speed);
    if (speed == 0) return;

    // Reached only when the train moves, which means away from the buffer; from then on both
    // directions are open again.
    blocked_by_buffer.reset();
    Game::hub().helpController->CryForHelp(HelpType::Speed);
    PlayerHistory::driverSpeed(speed);
    speedData = std::max(speedData, static_cast<int>(speed));
}

void PlayerTrainManager::SpeedChangeFunc(bool at_rest) {
    if (at_rest) Game::hub().drivingControls->refreshDirection();
    // The reverser is offered only to a train at rest and off a connecting spline.
    Game::hub().cabController->offerReverser(at_rest &&
                                             !trainController->checkIfConnectingSpline());
    supervision->noteRest(at_rest);
}

void PlayerTrainManager::WheelRotationUpdate() {
    for (const Ref<WheelData>& wheels : wheel_sets) {
        wheels->speed = speed;
        wheels->direction = trainController->isReverse ? -1 : 1;
    }
}

float PlayerTrainManager::brakingDistance(float to_kmh) const {
    return powerCalculator ? powerCalculator->brakingDistance(speed, to_kmh) : 0;
}

void PlayerTrainManager::stopAtBuffer() {
    speed = 0;
    // Passed on at once, since the train may already have been given this frame's speed.
    trainController->setSpeed(0);
    blocked_by_buffer = trainController->direction;
    Game::hub().drivingControls->releaseLevers();
}

}  // namespace velmora
