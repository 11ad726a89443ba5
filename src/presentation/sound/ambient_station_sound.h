#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AudioSource;

/// A station's loudspeaker, in the route's scenery: it repeats its announcement with pauses for as
/// long as it exists.
class AmbientStationSound : public Component {
public:
    /// Entry 0 is the announcement.
    std::vector<Ref<AudioSource>> anouncement;
    VELMORA_FIELDS(AmbientStationSound, anouncement);

    Routine Sound();

private:
    void Start() override { c = startRoutine(Sound()); }

    RoutineHandle c;
};

/// The sounds of the weather, for the whole drive. The rain loop plays in rain and thunderstorms
/// and falls silent in tunnels; thunder comes with each flash of lightning.
class AmbientSound : public Component {
public:
    std::vector<Ref<AudioSource>> AmbientSounds;

    /// Sets up the weather's sounds on a new object of the drive scene.
    static void forWeather(int weather);
    /// One clap of thunder, picked at random, at the camera.
    static void playThunder();

private:
    void Update() override;
};

}  // namespace velmora
