#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Slides the cab panel out of the way when the bottom of the screen has not been touched for a
/// while, and back at a touch there.
class AutoHide : public Component {
    void Update() override;

    /// Frames since the last such touch.
    int sidebarcount = 0;
};

}  // namespace velmora
