#pragma once

#include "platform/graphics/picture.h"

namespace velmora {

/// Where the speedometer stands on the panel, in units of the panel's height from its top left.
struct Dial {
    Vec2 center;
    float radius;
    /// The angle between the ends of its scale, in degrees.
    float sweep;
};
inline constexpr Dial kSpeedometer{{2, 0.5f}, 0.44f, 270};

/// The face of a cab's instrument panel, four times as wide as high: round gauges between two
/// screens, or gauges and lamps alone. `glow` is the colour of its scales.
Picture instrumentPanel(bool with_screens, Color glow);

}  // namespace velmora
