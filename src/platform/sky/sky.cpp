/*
 * Picks the last sky of the roster as the current one and lets the clouds drift with time, five
 * times as fast in a storm.
 */
#include "platform/sky/sky.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(Sky);

Ref<Sky> Sky::current() {
    const std::vector<Sky*>& skies = Roster<Sky>::all();
    return skies.empty() ? nullptr : skies.back();
}

void Sky::Update() {
    constexpr float kBreeze = 0.06f;
    constexpr float kGale = 0.3f;
    // Clouds that are stopped keep their drift and go on from there later.
    if (clouds == Clouds::Moving)
        drift += (mood == SkyMood::Storm ? kGale : kBreeze) * timing::delta();
}

}  // namespace velmora
