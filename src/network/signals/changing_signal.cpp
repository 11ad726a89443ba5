/*
 * Shows a signal's aspect by swapping the material of its lamp, and runs a separate lamp that
 * blinks on its own timer. `ChangingSignal` does nothing until the input controller exists, then
 * listens to the signal and applies a first Red after a random delay.
 */
#include "network/signals/changing_signal.h"

#include <array>

#include "driving/game.h"
#include "driving/input_controller.h"
#include "network/signals/signal_controller.h"
#include "platform/assets/component_type.h"
#include "platform/base/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kMinLightUpDelay = 0.1f;
constexpr float kMaxLightUpDelay = 2.5f;

constexpr float kBlinkInterval = 0.5f;
constexpr Color kBlinkDark = Color::hex(0x858585);
constexpr Color kBlinkBright = Color::hex(0xFFFFFF);

}  // namespace

VELMORA_COMPONENT(ChangingSignal);
VELMORA_COMPONENT(RedLight);

void ChangingSignal::Start() {
    signal = object().findChild("SignalRed")->component<MeshRenderer>();
    startRoutine(lightUp());
}

Routine ChangingSignal::lightUp() {
    while (!Game::inputController) co_await nextFrame();
    signalitem->component<SignalController>()->signalStateChangedEvent.add(
        this, &ChangingSignal::changeSignal);
    co_await seconds(random::range(kMinLightUpDelay, kMaxLightUpDelay));
    changeSignal(SignalState::Red);
}

void ChangingSignal::changeSignal(SignalState aspect) {
    // The signal repeats its aspect every few seconds, so most calls may bring nothing new and end
    // here.
    if (aspect == current_state) return;
    current_state = aspect;
    // The enumerator's value is the index, so the hub's materials must stand in the order of
    // `SignalState`.
    signal->material = Game::hub().signal_mat.at(static_cast<std::size_t>(aspect));
}

void RedLight::Start() {
    startRoutine(blink());
}

Routine RedLight::blink() {
    const Ref<MeshRenderer> lamp = object().component<MeshRenderer>();
    // Begins dark and changes every 0.5 s, so a full blink takes one second.
    for (bool dark = true;; dark = !dark) {
        lamp->material.color = dark ? kBlinkDark : kBlinkBright;
        co_await seconds(kBlinkInterval);
    }
}

}  // namespace velmora
