#pragma once

#include "platform/scene/component.h"

namespace velmora {

/// Shows the widgets on and below its object while it is enabled; they stay active either way. A
/// canvas whose parent is no widget covers the window, and is at least 1920 x 1080 units large
/// whatever the window's shape. One inside another is drawn as a part of that.
class Canvas : public Component {
public:
    static constexpr float kWidth = 1920;
    static constexpr float kHeight = 1080;

    /// Higher orders are drawn later; among equals, the order in the hierarchy holds.
    int sorting_order = 0;

    VELMORA_FIELDS(Canvas, sorting_order);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace velmora
