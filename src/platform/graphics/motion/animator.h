#pragma once

#include "platform/graphics/motion/animation_clip.h"
#include "platform/scene/component.h"

namespace velmora {

/// While enabled, keeps playing the clip that its integer parameter selects, such as a person's
/// idling or walking.
class Animator : public Component {
public:
    /// By the parameter's value. Any other value holds the pose.
    std::vector<Asset<AnimationClip>> clips;
    int parameter = 0;
    float speed = 1;

    VELMORA_FIELDS(Animator, clips, parameter, speed);

private:
    void Update() override;

    int playing = 0;
    float time = 0;
};

}  // namespace velmora
