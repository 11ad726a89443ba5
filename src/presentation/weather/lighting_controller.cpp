/*
 * Switches the two light objects; `Initialize` has to run first, since it would undo either of the
 * other calls.
 */
#include "presentation/weather/lighting_controller.h"

#include "platform/scene/object.h"
#include "presentation/weather/lightning.h"

namespace velmora {

void LightingController::Initialize() {
    nightLight->setActive(false);
    thunderLight->setActive(false);
}

void LightingController::StartThunder() {
    thunderLight->setActive(true);
    // The layout adds `Lightning` disabled, so activating the object alone would not start the
    // strikes.
    thunderLight->component<Lightning>()->setEnabled(true);
}

void LightingController::TurnOnNightLights(bool night) {
    nightLight->setActive(night);
}

}  // namespace velmora
