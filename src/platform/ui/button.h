#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

namespace velmora {

/// Listeners are not copied with it.
class Button : public Control {
public:
    Event<> onClick;
    /// For what lasts while the button is held. Each `onPointerDown` gets its `onPointerUp`, even
    /// if the finger slides off or the button is hidden.
    Event<> onPointerDown;
    Event<> onPointerUp;

    void pressed() override { onPointerDown(); }
    void released(bool clicked) override;
};

}  // namespace velmora
