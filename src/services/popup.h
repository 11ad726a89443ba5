#pragma once

#include <string>

namespace velmora {

/// Shows a short notice in an alert, which closes by itself and stops no press beside its card.
/// It outlives a change of scene.
void showPopup(const std::string& text);

}  // namespace velmora
