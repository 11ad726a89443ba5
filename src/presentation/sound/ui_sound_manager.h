#pragma once

#include "platform/scene/component.h"

namespace velmora {

class AudioSource;

/// The sounds of the menus, for the whole run, beside the permits on the app's object: a chime
/// whenever the player buys a permit.
class UISoundManager : public Component {
public:
    Ref<AudioSource> unlockChime;

private:
    void Awake() override;
    void Start() override { startRoutine(listenForPurchases()); }
    Routine listenForPurchases();
};

}  // namespace velmora
