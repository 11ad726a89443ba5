#pragma once

#include "platform/scene/component.h"

namespace velmora {

class MeshRenderer;

/// The blinking marker at the stopping point of the player's next platform. It lives with the hub.
class Indication : public Component {
public:
    void layOut();
    void standAt(Object& platform);
    void hide();

private:
    void OnEnable() override { startRoutine(blink()); }
    Routine blink();

    Ref<MeshRenderer> gate;
};

}  // namespace velmora
