#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AudioSource;
class TrainSoundManager;

/// The rolling of one car behind the locomotive, on the car's child "CompartmentSoundManager":
/// four loops that overlap by speed, swapped for a bridge's or a tunnel's while the car is in
/// such a zone, and a generator car's hum. Only the cars that the train's manager chooses sound.
/// It lives with the car.
class CompartmentSoundManager : public Component {
public:
    /// One loop for each speed band; nothing starts them, their volume rules them.
    std::vector<Ref<AudioSource>> TrackSounds;
    // For each band: the range of speed, the pitch at its ends and the loudest volume.
    std::vector<float> min{0.01f, 0.01f, 0.2f, 0.35f, 0.6f, 0.6f};
    std::vector<float> max{0.3f, 0.15f, 0.4f, 0.8f, 0.9f, 1.0f};
    std::vector<float> min_pitch{0.38f, 0.6f, 0.8f, 0.9f, 0.6f, 0.8f};
    std::vector<float> max_pitch{1.45f, 1.2f, 1.15f, 1.38f, 1.4f, 1.1f};
    std::vector<float> volume_map{0.8f, 0.6f, 1, 1, 1, 1};
    VELMORA_FIELDS(CompartmentSoundManager, TrackSounds, min, max, min_pitch, max_pitch,
                   volume_map);

    static constexpr int kBands = 4;

    Ref<TrainSoundManager> trainSoundManager;
    /// The train's `speed`, as of this frame.
    float TrainSpeed = 0;
    /// Set while the car is not among the chosen.
    bool IsMute = false;
    /// How much of the rolling an inside view lets through.
    float SoundFactor = 1;
    Ref<AudioSource> generator;
    Ref<AudioSource> Bridge;
    Ref<AudioSource> Tunnel;

    /// Once the train is built.
    void Init();
    /// A generator car hums from set-up on.
    void Generator_Compartment();

private:
    void Update() override;
    void OnEnable() override;
    Routine OtherSounds();
    void zonePass();
    AudioSource& addZoneLoop(const char* clip);

    int CompartSoundstart = 0;
    bool isTrack = true;
    RoutineHandle SpecialSound;
};

}  // namespace velmora
