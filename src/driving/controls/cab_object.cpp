#include "driving/controls/cab_object.h"

#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/assets/component_type.h"
#include "platform/graphics/mesh_renderer.h"

namespace velmora {

VELMORA_COMPONENT(CabComponent);
VELMORA_COMPONENT(CabControl);
VELMORA_COMPONENT(CabObject);

void CabComponent::Start() {
    // Outside a drive, as in the pictures of the shop, a beam keeps its own look.
    if (!Game::inputController) return;
    for (const Ref<MeshRenderer>& beam : _lightbeamObj) {
        if (beam) beam->material = Game::hub()._lightBeam;
    }
}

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
