/*
 * Steps a strike through three states, once per frame: an enabled light is a flash that fades, a
 * positive `FlashCooldown` is the gap before the next flash, and otherwise the code waits for
 * `NextLightningTime`. `planStrike` draws the time, flash length and number of flashes that `step`
 * then uses up.
 */
#include "presentation/weather/lightning.h"

#include "platform/base/random.h"
#include "platform/graphics/light.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "services/feature_manager.h"

namespace velmora {

void Lightning::Awake() {
    try {
        light = object().component<Light>();
        // An unlit light makes `step` begin in its waiting state.
        light->setEnabled(false);
        planStrike();
    } catch (const std::exception& failure) {
        FeatureManager::handleException(failure.what());
    }
}

void Lightning::Update() {
    try {
        step();
    } catch (const std::exception& failure) {
        FeatureManager::handleException(failure.what());
    }
}

void Lightning::planStrike() {
    NextLightningTime =
        timing::now() + random::range(MinLightningTimeDistance, MaxLightningTimeDistance);
    NextLightningLength = random::range(MinLightningFlashLength, MaxLightningFlashLength);
    // The upper bound is excluded for whole numbers, hence the + 1: a maximum of 2 gives one or
    // two flashes.
    NextLightningFlashes = random::range(1, MaxLightningFlashes + 1);
}

void Lightning::step() {
    const float delta = timing::delta();
    if (light->enabled()) {
        CurrentFlashLength += delta;
        if (CurrentFlashLength >= NextLightningLength) {
            CurrentFlashLength = 0;
            light->setEnabled(false);
            // Counts the flash that has just ended; at zero the strike is over and the next one is
            // planned.
            if (--NextLightningFlashes <= 0) {
                planStrike();
            } else {
                FlashCooldown = random::range(MinFlashTimeDistance, MaxFlashTimeDistance);
            }
        } else {
            light->intensity = std::max(light->intensity - FlashIntensityStep * delta, 0.0f);
        }
    } else if (FlashCooldown > 0) {
        FlashCooldown -= delta;
        if (FlashCooldown <= 0) startFlash();
    } else if (timing::now() >= NextLightningTime) {
        startFlash();
    }
}

void Lightning::startFlash() {
    // Brings the fade to zero just as the flash ends: 1.5 over 0.5 seconds is 3 per second. All
    // flashes of one strike share the length.
    FlashIntensityStep = FlashStartIntensity / NextLightningLength;
    light->intensity = FlashStartIntensity;
    light->setEnabled(true);
    flashStarted();
}

}  // namespace velmora
