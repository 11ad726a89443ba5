#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

namespace velmora {

/// A control that each click switches on or off. It shows one of its two faces.
class Toggle : public Control {
public:
    Ref<Object> on_face;
    Ref<Object> off_face;
    /// Raised by a click and by `setOn`, when the state changes.
    Event<bool> onValueChanged;

    VELMORA_MORE_FIELDS(Toggle, Control, on_face, off_face, on);

    bool isOn() const { return on; }
    void setOn(bool value);
    /// Shows a state without telling the listeners.
    void show(bool value);

    void released(bool clicked) override;

private:
    bool on = false;
};

}  // namespace velmora
