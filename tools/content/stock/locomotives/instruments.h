#pragma once

#include "platform/graphics/picture.h"

namespace velmora {

/// The face of a cab's instrument panel, four times as wide as high: round gauges between two
/// screens, or gauges and lamps alone. `glow` is the colour of its scales.
Picture instrumentPanel(bool with_screens, Color glow);

}  // namespace velmora
