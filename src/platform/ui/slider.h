#pragma once

#include "platform/base/event.h"
#include "platform/ui/control.h"

namespace velmora {

class Image;
class Widget;

/// A number set by pressing or dragging from left to right between its widget's paddings.
class Slider : public Control {
public:
    float min_value = 0;
    float max_value = 1;
    /// The values that a finger can set are this far apart; 0 for any.
    float step = 0;
    Ref<Image> fill;
    /// A child, kept at the value's place.
    Ref<Widget> handle;
    /// Raised by a drag and by `setValue`, when the value changes.
    Event<float> onValueChanged;

    VELMORA_MORE_FIELDS(Slider, Control, min_value, max_value, step, fill, handle, current);

    float value() const { return current; }
    void setValue(float value);
    /// Shows a value without telling the listeners.
    void show(float value);

    void pointedAt(Vec2 fraction) override;
    bool keepsDrags() const override { return true; }

private:
    float current = 0;
};

}  // namespace velmora
