#pragma once

namespace velmora {

class Window;

/// Hands the window's waiting events to the input state, and follows its size and its closing.
void pumpEvents(const Window& window);

}  // namespace velmora
