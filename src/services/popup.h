#pragma once

#include <string>

namespace velmora {

/// Shows a short notice in an alert, which closes by itself. It outlives a change of scene.
void showPopup(const std::string& text);

}  // namespace velmora
