#pragma once

namespace velmora {

class Window;

/// Hands the window's waiting events to the input state, and follows its size and its closing.
/// Gives whether the window lost its picture (uncovered, resized or shown again).
bool pumpEvents(const Window& window);

}  // namespace velmora
