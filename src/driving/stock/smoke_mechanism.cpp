/*
 * Sets a car's exhaust from the speed of its train, frame by frame, once the train has a driver.
 */
#include "driving/stock/smoke_mechanism.h"

#include "platform/assets/component_type.h"
#include "platform/graphics/effects/particle_system.h"

namespace velmora {
namespace {

// Particles a second.
constexpr float kIdleRate = 8;
// Adds 0.28 particles a second for each km/h: at 100 km/h the rate is 8 + 28 = 36.
constexpr float kRatePerKmh = 42.0f / 150;

}  // namespace

VELMORA_COMPONENT(SmokeMechanism);

void SmokeMechanism::Update() {
    if (!train.find(object())) return;
    smoke->rate = kIdleRate + train.speed() * kRatePerKmh;
    smoke->bursts = {{.time = 1, .count = static_cast<int>(smoke->rate)}};
    if (!train.isNear()) {
        smoke->stop();
    } else if (!smoke->isPlaying()) {
        smoke->play();
    }
}

}  // namespace velmora
