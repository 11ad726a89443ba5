#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Slides a bar of the driving screen out of the way when its edge of the screen has not been
/// touched for a while, and back at a touch there: the cab panel at the bottom, and the camera
/// bar on the left where `AutoHideCVN` lets it.
class AutoHide : public Component {
public:
    enum class Edge { Bottom, Left };

    Edge edge = Edge::Bottom;
    /// How far it slides out, in canvas units.
    float distance = 107;
    /// Shows where the bar went: it comes into view as the bar slides away. May be absent.
    Ref<Object> handle;

private:
    void Update() override;
    void showHandle(float share_away);

    /// Frames since the last such touch.
    int sidebarcount = 0;
};

}  // namespace velmora
