#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// The drive scene's bootstrap: once the route stands, it creates the hub, the `Game` and the
/// clock, one a frame.
class Gameinstantiator : public Component {
    void Start() override { startRoutine(bootstrap()); }
    static Routine bootstrap();
};

}  // namespace velmora
