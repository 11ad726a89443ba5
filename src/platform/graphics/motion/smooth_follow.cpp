#include "platform/graphics/motion/smooth_follow.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(SmoothFollow);

void SmoothFollow::LateUpdate() {
    if (!target) return;
    // A new view starts in its place: easing in from the last one would glide for seconds.
    const bool arriving = !heading.has_value();
    const float delta = timing::delta();
    const float before = heading.value_or(target->euler().y);
    heading = before + deltaAngle(before, target->euler().y) * clamp01(rotation_damping * delta);

    const Vec3 aim = target->position();
    Vec3 position = aim - angleAxis(*heading, kUp) * kForward * distance;
    position.y = arriving ? aim.y + height
                          : lerp(object().position().y, aim.y + height, height_damping * delta);
    object().setPosition(position);
    object().lookAt(aim);
}

}  // namespace velmora
