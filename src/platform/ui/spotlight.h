#pragma once

#include "platform/ui/graphic.h"

namespace velmora {

/// Veils the whole window in its colour, except for a rounded hole where its widget is.
class Spotlight : public Graphic {
public:
    float radius = 0;
    /// The width of the hole's soft edge.
    float softness = 0;

    VELMORA_MORE_FIELDS(Spotlight, Graphic, radius, softness);

    void paint(Painter& painter, const Surface& surface) override;
    void addLook(ui::Fingerprint& look) const override;
};

}  // namespace velmora
