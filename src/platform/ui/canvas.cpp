/*
 * Keeps enabled canvases on the roster: each joins in `OnEnable` and leaves in `OnDisable`.
 */
#include "platform/ui/canvas.h"

#include "platform/assets/component_type.h"
#include "platform/scene/roster.h"

namespace velmora {

VELMORA_COMPONENT(Canvas);

void Canvas::OnEnable() {
    Roster<Canvas>::join(*this);
}

void Canvas::OnDisable() {
    Roster<Canvas>::leave(*this);
}

}  // namespace velmora
