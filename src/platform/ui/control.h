#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

/// A widget that answers to a finger. It takes the presses on its own rectangle and on everything
/// in it that is no control itself.
class Control : public Component {
public:
    /// While false it is shown faded and swallows presses without answering.
    bool interactable = true;

    VELMORA_FIELDS(Control, interactable);

    /// Set by the pointer router, for the control's look.
    bool held = false;

    virtual void pressed() {}
    /// While a control that keeps drags is held: where the finger is, as fractions of the widget.
    virtual void pointedAt([[maybe_unused]] Vec2 fraction) {}
    /// Always follows `pressed`. `clicked` says that the finger was lifted on the control.
    virtual void released([[maybe_unused]] bool clicked) {}
    /// Whether a drag that starts on it is its own, rather than that of a list around it.
    virtual bool keepsDrags() const { return false; }
};

}  // namespace velmora
