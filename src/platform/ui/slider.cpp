/*
 * Turns a pointer position or a given number into the slider's value and moves the fill and handle
 * to match. Both ways lead through `show`, which alone writes `current`.
 */
#include "platform/ui/slider.h"

#include "platform/assets/component_type.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"

namespace velmora {

VELMORA_COMPONENT(Slider);

void Slider::setValue(float value) {
    const float before = current;
    show(value);
    // Compared after clamping, so pushing beyond an end again raises nothing.
    if (current != before) onValueChanged(current);
}

void Slider::show(float value) {
    // Clamping would let a NaN through, so it becomes the minimum.
    current = std::isnan(value) ? min_value : std::clamp(value, min_value, max_value);
    const float share = inverseLerp(min_value, max_value, current);
    if (fill) fill->fill_amount = share;
    if (handle) handle->region = {{share, 0}, {share, 1}};
}

void Slider::pointedAt(Vec2 fraction) {
    const Widget& widget = *object().component<Widget>();
    const float width = widget.area.width();
    // In a width of 200 with paddings of 20, a fraction of 0.5 is 100, halfway between 20 and 180.
    const float share =
        inverseLerp(widget.padding.left, width - widget.padding.right, fraction.x * width);
    const float value = lerp(min_value, max_value, share);
    // Steps count from zero: with a step of 0.25, 0.37 becomes 0.25.
    setValue(step > 0 ? std::round(value / step) * step : value);
}

}  // namespace velmora
