#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Turns its object towards a target, after each frame's updates.
class SmoothLookAt : public Component {
public:
    Ref<Object> target;
    /// The share of the turn that is made in a second.
    float damping = 6;

    VELMORA_FIELDS(SmoothLookAt, target, damping);

private:
    void LateUpdate() override;
};

}  // namespace velmora
