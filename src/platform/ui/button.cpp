/*
 * Ends a press: `onPointerUp` is raised first, then `onClick` if it was a click.
 */
#include "platform/ui/button.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(Button);

void Button::released(bool clicked) {
    onPointerUp();
    if (clicked) onClick();
}

}  // namespace velmora
