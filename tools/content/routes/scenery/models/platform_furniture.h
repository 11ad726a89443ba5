#pragma once

#include <string>

#include "content/kit/lettering.h"
#include "content/routes/scenery/parts.h"

// What stands on a platform. The origin of each is on the platform's surface, in its middle, with
// z along the track.
namespace velmora {

/// The run of an escalator from the footbridge down to a platform, and how far it climbs.
inline constexpr float kStairRun = 7;
inline constexpr float kStairRise = 3.6f;

/// A navy board with white letters on its -z side, around its own middle.
Parts signBoard(Lettering& lettering, const std::string& text, Vec2 size);
/// On two posts, to be read from both tracks.
Parts nameBoard(Lettering& lettering, const std::string& name);
Parts platformLamp();
/// Two seats back to back, and a litter bin.
Parts benches();
Parts planter();
/// From z = 0 to `length`, with lamps beneath.
Parts canopy(float length, Color paint);
/// Its window looks towards -z.
Parts ticketKiosk(Lettering& lettering, Color paint);
/// It comes down towards +z, from the top at z = 0.

Parts escalator();
/// Facing -z, around its own middle.
Parts clockFace(float radius);

}  // namespace velmora
