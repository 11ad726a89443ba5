/*
 * Registers the speed-limit component, whose limits are read through inline methods.
 */
#include "network/track/speed_limit_controller.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(SpeedLimitController);

}  // namespace velmora
