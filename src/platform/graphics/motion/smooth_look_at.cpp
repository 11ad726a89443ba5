/*
 * Turns the object part of the way towards its target in each late update.
 */
#include "platform/graphics/motion/smooth_look_at.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(SmoothLookAt);

void SmoothLookAt::LateUpdate() {
    if (!target) return;
    const Quat wanted = lookRotation(target->position() - object().position());
    // At damping 6 and 1/60 s, a tenth of the remaining turn is made. The clamp keeps a long frame
    // from turning past the target: 0.5 s would give 3 and counts as 1.
    const Quat eased = glm::slerp(object().rotation(), wanted, clamp01(damping * timing::delta()));
    object().setRotation(eased);
}

}  // namespace velmora
