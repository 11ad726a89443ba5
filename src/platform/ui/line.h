#pragma once

#include <vector>

#include "platform/ui/graphic.h"

namespace velmora {

/// A line with round ends and corners, through points given as fractions of its widget's width
/// and height from the bottom left.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    float thickness = 8;

    VELMORA_MORE_FIELDS(Line, Graphic, points, thickness);

    void paint(Painter& painter, const Surface& surface) override;
    void addLook(ui::Fingerprint& look) const override;
};

}  // namespace velmora
