#pragma once

#include "platform/graphics/view/scene_view.h"

namespace velmora {

/// What the screen shows of the scene in this frame: the main camera's view, then the overlays'.
std::vector<SceneView> buildSceneViews();

}  // namespace velmora
