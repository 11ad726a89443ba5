/*
 * Picks by the camera's zone which of two precipitation objects is active. `start` gives both the
 * same kind before it subscribes to the zone event, so a change of zone never changes what falls.
 * Without a call to `InitializeRain` or `InitializeSnow` there is no subscription, and both stay
 * as `Initialize` left them.
 */
#include "presentation/weather/particle_controller.h"

#include "platform/graphics/effects/precipitation.h"
#include "platform/scene/object.h"
#include "presentation/display/bounds_controller.h"

namespace velmora {

void ParticleController::Initialize() {
    cameraParticle->setActive(false);
    worldParticle->setActive(false);
}

void ParticleController::InitializeRain() {
    start(false);
}

void ParticleController::InitializeSnow() {
    start(true);
}

void ParticleController::start(bool snow) {
    for (const Ref<Object>& particles : {cameraParticle, worldParticle}) {
        particles->component<Precipitation>()->kind =
            snow ? Precipitation::Kind::Snow : Precipitation::Kind::Rain;
    }
    // Activates neither object itself: nothing falls until the first zone event arrives.
    BoundsController::StateEvent.add(this, &ParticleController::ParticleStatus);
}

void ParticleController::ParticleStatus(boundState state) {
    switch (state) {
        // A bridge counts as open sky here, unlike an underpass, so the particles near the camera
        // stay on.
        case boundState::none:
        case boundState::bridge:
            cameraParticle->setActive(true);
            worldParticle->setActive(false);
            break;
        case boundState::station:
        case boundState::underpass:
            cameraParticle->setActive(false);
            worldParticle->setActive(true);
            break;
        case boundState::tunnel:
            cameraParticle->setActive(false);
            worldParticle->setActive(false);
            break;
    }
}

}  // namespace velmora
