#pragma once

#include <vector>

#include "theme/node.h"
#include "theme/palette.h"

namespace velmora::theme {

struct Gauge {
    /// The whole of it, to size and place.
    Node track;
    /// The `Image` whose `fill_amount` shows the value; empty at first.
    Node fill;
};

Gauge bar(Node parent, std::string name, Color color = kGreen, float height = 16);
/// Children of its track lie in its middle.
Gauge ring(Node parent, std::string name, float size, Color color = kGreen, float thickness = 16);

/// A `Line` through points given as fractions of the parent, from its bottom left.
Node line(Node parent, std::string name, std::vector<Vec2> points, Color color = kNavy,
          float thickness = 10);

/// Dims the window around a round hole of this size, and lets presses through. Move it with
/// `ui::centreOn`; its local scale widens it.
Node spotlight(Node parent, std::string name, float size);

}  // namespace velmora::theme
