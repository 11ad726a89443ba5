#include "presentation/display/bounds_controller.h"

#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/box_target.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "presentation/cameras/camera_controller.h"

namespace velmora {
namespace {

constexpr float kPassPause = 0.05f;

}  // namespace

VELMORA_COMPONENT(Bound);

bool Bound::holds(Vec3 point) const {
    const Ref<BoxTarget> box = object().component<BoxTarget>();
    return box && box->contains(point);
}

void BoundsController::Initialize() {
    watch(Game::hub().cameraController->mainCamera->object());
}

void BoundsController::watch(Ref<Object> camera) {
    mainCamera = camera;
    startRoutine(boundCheck());
}

boundState BoundsController::zoneOf(Vec3 point) {
    for (const Bound* bound : Roster<Bound>::all()) {
        if (bound->holds(point)) return bound->boundState;
    }
    return boundState::none;
}

// Every zone is tested in one frame: a pass that took a frame for each would let rain fall a good
// way into a tunnel at speed.
Routine BoundsController::boundCheck() {
    boundState previous = boundState::station;
    while (checkBound) {
        const boundState current = mainCamera ? zoneOf(mainCamera->position()) : boundState::none;
        if (current != previous) {
            previous = current;
            StateEvent(current);
        }
        co_await seconds(kPassPause);
    }
}

}  // namespace velmora
