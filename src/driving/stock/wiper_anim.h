#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class Animation;
class AudioSource;

/// A windscreen wiper. Its clip is one sweep, there and back.
class WiperAnim : public Component {
public:
    Ref<Animation> anima;
    float _speed = 1;
    float pitchValue = 0.6f;
    Ref<AudioSource> wiperSound;
    VELMORA_FIELDS(WiperAnim, anima, _speed, pitchValue, wiperSound);

    /// Switches it on or off. A sweep that has begun is finished first.
    void WiperMovement();
    bool sweeping() const { return on; }

private:
    Routine sweep();

    bool on = false;
};

/// On the locomotive.
class WiperAnimData : public Component {
public:
    std::vector<Ref<WiperAnim>> _wiperanim;
    VELMORA_FIELDS(WiperAnimData, _wiperanim);
};

}  // namespace velmora
