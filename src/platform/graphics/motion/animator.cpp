/*
 * Follows `parameter` each frame and plays the clip at that index, starting from 0 whenever the
 * parameter changes.
 */
#include "platform/graphics/motion/animator.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(Animator);

void Animator::Update() {
    if (playing != parameter) time = 0;
    // Stored even when it selects no clip, so coming back to the earlier value starts that clip
    // anew.
    playing = parameter;
    if (playing < 0 || playing >= std::ssize(clips) || !clips[playing]) return;
    const AnimationClip& clip = *clips[playing];
    time = clip.confine(time + speed * timing::delta());
    clip.pose(object(), time);
}

}  // namespace velmora
