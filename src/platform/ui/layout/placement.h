#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace velmora::ui {

/// Where a widget lies in the window, with every shift, scale and scroll above it applied. Good
/// until the hierarchy next changes.
struct Placement {
    Widget* widget = nullptr;
    /// Window pixels.
    Rect area;
    /// The part of the window in which it can be seen.
    Rect clip;
    /// Window pixels to a canvas unit.
    Vec2 scale{1};
    /// The number of widgets above it.
    int depth = 0;

    Rect visibleArea() const { return area.intersection(clip); }
};

/// Lays out the canvas of `widget`, shown or not, and gives the widget's place.
Placement place(Widget& widget);

/// Lays out the canvases that are shown and gives their widgets in the order of drawing.
std::vector<Placement> placeAllShown();

/// The topmost of `shown` that takes a press at that point; null for none.
const Placement* hitAt(const std::vector<Placement>& shown, Vec2 point);

}  // namespace velmora::ui
