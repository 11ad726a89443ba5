#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace velmora {

/// Keeps its object behind and above a target and looking at it, after each frame's updates. It
/// starts in place when enabled, and eases after the target from then on.
class SmoothFollow : public Component {
public:
    Ref<Object> target;
    /// Along the target's heading; below 0 is in front of it.
    float distance = 10;
    float height = 5;
    /// The share of the difference that is made up in a second.
    float height_damping = 2;
    float rotation_damping = 3;

    VELMORA_FIELDS(SmoothFollow, target, distance, height, height_damping, rotation_damping);

private:
    void OnEnable() override { heading.reset(); }
    void LateUpdate() override;

    /// Kept apart from the object's own, which faces the other way when it is in front.
    std::optional<float> heading;
};

}  // namespace velmora
