#include "driving/controls/cab_object.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(CabComponent);
VELMORA_COMPONENT(CabControl);
VELMORA_COMPONENT(CabObject);

void CabControl::swingTo(float fraction) {
    object().setLocalEuler(lerp(_switchData.offAngle, _switchData.onAngle, fraction));
}

void CabObject::toggle() {
    if (!cabComponent) return;
    on = !on;
    if (_itemCategory == itemCategory::cabLight || _itemCategory == itemCategory::headLight) {
        cabComponent->object().setActive(on);
    }
}

}  // namespace velmora
