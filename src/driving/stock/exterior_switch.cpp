/*
 * Shows the player's cars either from outside or from inside. The cars are found as children of
 * this object's parent, so they must all be siblings.
 */
#include "driving/stock/exterior_switch.h"

#include "platform/assets/component_type.h"
#include "platform/graphics/mesh_renderer.h"

namespace velmora {

VELMORA_COMPONENT(ExteriorData);
VELMORA_COMPONENT(InteriorData);
VELMORA_COMPONENT(ExteriorSwitch);

void ExteriorSwitch::ExternalSwitchState(ExteriorState exteriorstate) {
    const bool outside = exteriorstate == ExteriorState::ON;
    for (const Ref<Object>& car : object().parent()->children()) {
        const auto shell = car->component<ExteriorData>();
        // A car without the component, or with no object set, is passed over.
        if (shell && shell->DataExterior) shell->DataExterior->setActive(outside);
        const auto room = car->component<InteriorData>();
        if (room && room->interior) room->interior->setActive(!outside);
    }
}

}  // namespace velmora
