/*
 * Invokes `VELMORA_COMPONENT` for `Light` and `Lamps`, which are otherwise plain data.
 */
#include "platform/graphics/light.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(Light);
VELMORA_COMPONENT(Lamps);

}  // namespace velmora
