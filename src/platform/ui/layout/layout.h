#pragma once

#include "platform/ui/widget.h"

namespace velmora::ui {

/// Gives `widget` this area, and every active widget below it its own.
void layOut(Widget& widget, const Rect& area);

/// How much of the `spare` room lies before something that is aligned so.
float alignedOffset(Align align, float spare);

}  // namespace velmora::ui
