#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AudioSource;

/// The sounds of the weather, for the whole drive. The rain loop plays in rain and thunderstorms
/// and falls silent in tunnels; thunder comes with each flash of lightning.
class WeatherSound : public Component {
public:
    Ref<AudioSource> rain;

    /// Sets up the weather's sounds on a new object of the drive scene.
    static void forWeather(int weather);
    /// One clap of thunder, picked at random, at the camera.
    static void playThunder();

private:
    void Update() override;
};

}  // namespace velmora
