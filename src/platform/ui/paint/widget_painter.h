#pragma once

#include "platform/ui/layout/placement.h"
#include "platform/ui/paint/painter.h"

namespace velmora::ui {

/// Paints the graphics of `shown`, with the controls' hover, press and disabled looks.
void paintWidgets(Painter& painter, const std::vector<Placement>& shown, const Placement* hovered);

}  // namespace velmora::ui
