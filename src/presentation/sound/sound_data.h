#pragma once

#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class AudioSource;
class CompartmentSoundManager;
class MeshRenderer;
class TrainSoundManager;

/// On every car body: the sound managers that the car belongs to. Set on the car templates.
class SoundData : public Component {
public:
    /// Set on the locomotive's; the other cars find the train's through it.
    Ref<TrainSoundManager> TrainSound;
    /// This car's own, on its child "CompartmentSoundManager"; absent on a leading locomotive.
    Ref<CompartmentSoundManager> CompartmentSound;
    VELMORA_FIELDS(SoundData, TrainSound, CompartmentSound);
};

/// How a locomotive's engine answers the throttle. It comes with the locomotive's package, on the
/// child "EngineSoundObject" of its "EnginePower", and is moved under the train's sound manager.
class EngineSoundInfo : public Component {
public:
    Ref<AudioSource> engineClip;
    /// May be absent.
    Ref<AudioSource> hornClip;
    /// At zero throttle.
    float min_pitch = 0.9f;
    float min_volume = 0.2f;
    /// The throttle's weight on each.
    float pitch_factor = 1;
    float volume_factor = 1;
    VELMORA_FIELDS(EngineSoundInfo, engineClip, hornClip, min_pitch, min_volume, pitch_factor,
                   volume_factor);
};

VELMORA_NAMED_ENUM(Sound_Type, Bridge, Tunnel);

/// A stretch of route scenery that sounds of its own while a car is inside the box of its
/// renderer. It lives with the scenery.
class SoundObjectData : public Component {
public:
    Sound_Type soundType = Sound_Type::Bridge;
    VELMORA_FIELDS(SoundObjectData, soundType);

    Ref<MeshRenderer> _collid;

    /// The zones that have started in this drive, in that order.
    static std::vector<Ref<SoundObjectData>>& registered();
    /// Whether the zone's box holds the point.
    bool contains(Vec3 point) const;

private:
    void Start() override { startRoutine(enlist()); }
    Routine enlist();
};

}  // namespace velmora
