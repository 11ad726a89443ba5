#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class Light;

/// Works the thunder light of a thunderstorm: now and then a strike of one or more flashes, each
/// fading from its start intensity to nothing. Scaled time, so it stands still in a pause.
class Lightning : public Component {
public:
    /// At the start of each flash, for the thunder that follows it.
    static inline Event<> flashStarted;

    float MinLightningTimeDistance = 5;
    float MaxLightningTimeDistance = 25;
    float MinLightningFlashLength = 0.2f;
    float MaxLightningFlashLength = 0.8f;
    int MaxLightningFlashes = 2;
    float MinFlashTimeDistance = 0.3f;
    float MaxFlashTimeDistance = 0.6f;
    float FlashStartIntensity = 1.5f;

private:
    void Awake() override;
    void Update() override;
    void planStrike();
    void step();
    void startFlash();

    Ref<Light> light;
    float NextLightningTime = 0;
    float NextLightningLength = 0;
    int NextLightningFlashes = 0;
    float CurrentFlashLength = 0;
    float FlashCooldown = 0;
    float FlashIntensityStep = 0;
};

}  // namespace velmora
