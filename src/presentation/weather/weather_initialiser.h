#pragma once

#include "platform/scene/component.h"

namespace velmora {

class BoundsController;
class LightingController;
class ParticleController;
class Sky;

/// The trip's weather, as `GameData::weather` holds it.
enum class Weather { Clear, Overcast, Rain, Thunderstorm, Fog, Snow };

/// Sets the drive's sky from the trip record: its hour follows the trip clock, and the weather
/// picks the clouds, the fog, rain or snow and lightning. It lives with the drive scene, in the hub
/// as `weatherInitialiser`, together with the lights, the particles and the zone watch.
class WeatherInitialiser : public Component {
public:
    Ref<LightingController> lightingController;
    Ref<ParticleController> particleController;
    Ref<BoundsController> boundsController;

    /// Once the cameras are initialised.
    void Initialize();
    /// Hours, also past 24: the sky takes any hour round the clock.
    void timeInit(float t);
    void weatherInit(int w);

private:
    Ref<Sky> skyController;
};

}  // namespace velmora
