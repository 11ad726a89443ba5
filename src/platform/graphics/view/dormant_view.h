#pragma once

#include "platform/graphics/view/scene_view.h"

namespace velmora {

/// The scene's meshes that are switched off for now (a cab's inside until the camera goes in,
/// say), each as one copy at the eye, in a view that is lit and shadowed as `main` is. It is for
/// a renderer to prepare and rehearse while a panel covers the window, so that the frame that
/// first shows one of them does not build its code or copy its mesh and texture to the device.
/// It lasts as long as `main` does.
SceneView dormantViewOf(const SceneView& main);

}  // namespace velmora
