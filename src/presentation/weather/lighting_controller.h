#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The drive's night light and thunder light. It lives on the weather object.
class LightingController : public Component {
public:
    Ref<Object> nightLight;
    /// Carries a flash light and the `Lightning` that works it.
    Ref<Object> thunderLight;

    /// Both lights off until the weather or the hour asks for them.
    void Initialize();
    void StartThunder();
    /// Moonlight by night, nothing by day.
    void TurnOnNightLights(bool night);
};

}  // namespace velmora
