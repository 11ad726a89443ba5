#pragma once

#include "platform/ui/draw_list.h"

/// The widgets' part in the frame loop. Nothing is laid out until a finger, a picture or a query
/// needs it.
namespace velmora::ui {

/// Hands this frame's touches and wheel to the controls and lists.
void dispatchInput();

/// Everything that is shown; good until the next call.
const DrawList& draw();

}  // namespace velmora::ui
