/*
 * Turns one-finger drags into camera rotation and sways a camera while the train moves.
 * `DraggedView::turn` keeps the running heading and pitch; `CamRotate` applies its result as a
 * local rotation, while `MouseOrbit` also derives the camera's position from it. `CameraShake`
 * works apart from them, as a routine that moves the local position.
 */
#include "presentation/cameras/camera_motion.h"

#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "platform/base/random.h"
#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr float kRestingShake = 0.002f;
constexpr float kShakesPerSecond = 2;

// The remainder keeps its sign, so 370 becomes 10 and -370 becomes -10 before the limits apply.
float ClampAngle(float angle, float lowest, float highest) {
    return std::clamp(std::fmod(angle, 360.0f), lowest, highest);
}

/// At least `least` from the middle, on the side opposite to `coordinate`.
float swayFrom(float coordinate, float least) {
    return coordinate > 0 ? random::range(-1.0f, -least) : random::range(least, 1.0f);
}

}  // namespace

Quat DraggedView::turn(bool may_turn) {
    // A second finger on the screen stops the turning; the limits below hold even when no drag
    // counts.
    const auto touches = input::touches();
    if (may_turn && touches.size() == 1 && touches[0].phase == input::TouchPhase::Moved) {
        x += timing::kFixedStep * touches[0].delta.x * xSpeed * 0.5f;
        y -= timing::kFixedStep * touches[0].delta.y * ySpeed * 0.5f;
    }
    x = ClampAngle(x, xMinLimit, xMaxLimit);
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    return fromEuler({y, x, 0});
}

void CamRotate::Update() {
    object().setLocalRotation(turn(!PlayerTrainManager::isOutPos));
}

void MouseOrbit::Awake() {
    x = object().euler().x + 45;
    y = object().euler().y + 30;
}

void MouseOrbit::LateUpdate() {
    if (!Target) return;
    // The right sixth of the screen is kept for the levers: on a width of 1200, a pointer from
    // 1000 on does not turn the view.
    const bool on_levers =
        input::pointerPosition().x >= static_cast<float>(screen::size().x) / 1.2f ||
        (Game::inputController && Game::hub().drivingControls->dragging());
    const Quat view = turn(!on_levers);
    object().setRotation(view);
    object().setPosition(Target->position() - view * kForward * Distance);
}

void CameraShake::setShaking(bool shaking) {
    // Stopping first keeps two sways from running at once and pulling the camera to different
    // places.
    stopRoutines();
    if (shaking) startRoutine(Shaking());
}

Routine CameraShake::Shaking() {
    for (;;) {
        co_await nextFrame();
        if (PlayerTrainManager::speed == 0) continue;
        // Ranges from 0.002 just above standstill to 0.004 at top speed.
        const float shakeIntensity =
            kRestingShake *
            (1 + PlayerTrainManager::speed / static_cast<float>(PlayerTrainManager::maxspeed));
        const Vec3 from = object().localPosition();
        const Vec3 to =
            Vec3{swayFrom(from.x, 0.2f), swayFrom(from.y, 0.2f), swayFrom(from.z, 0.8f)} *
            shakeIntensity;
        // A leg lasts about half a second; the next starts from wherever this one left the camera,
        // so there is no jump.
        for (float t = 0; t < 1; t += kShakesPerSecond * timing::delta()) {
            object().setLocalPosition(lerp(from, to, t));
            co_await nextFrame();
        }
    }
}

}  // namespace velmora
