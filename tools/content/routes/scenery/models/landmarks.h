#pragma once

#include "content/kit/noise.h"
#include "content/routes/plan/route_description.h"
#include "content/routes/scenery/parts.h"

// Large things that a leg is remembered by. Each stands on its origin, with its front towards -z.
namespace velmora {

inline constexpr float kTurbineHubHeight = 27;

Parts farmstead(Landscape landscape, Dice& dice);
Parts factory(Dice& dice);
Parts castle(Dice& dice);
Parts lighthouse(Dice& dice);
/// Without its rotor.
Parts turbineTower();
/// A quayside crane whose jib reaches towards -z.
Parts harbourCrane();

}  // namespace velmora
