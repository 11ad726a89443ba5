/*
 * A click flips the state through `setOn`, which has `show` store it and swap the faces before the
 * listeners are told.
 */
#include "platform/ui/toggle.h"

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(Toggle);

void Toggle::setOn(bool value) {
    if (value == on) return;
    show(value);
    onValueChanged(on);
}

void Toggle::show(bool value) {
    on = value;
    if (on_face) on_face->setActive(on);
    if (off_face) off_face->setActive(!on);
}

void Toggle::released(bool clicked) {
    if (clicked) setOn(!on);
}

}  // namespace velmora
