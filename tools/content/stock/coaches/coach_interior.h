#pragma once

#include "content/stock/coaches/coach.h"
#include "content/stock/vehicle_template.h"

namespace velmora {

/// The inside of a passenger or a restaurant car. Its own lighting is in its colours, so it looks
/// the same by day, at night and in a tunnel.
MeshBuilder coachInterior(const Coach& coach);

std::vector<Viewpoint> passengerViews(const Coach& coach);

}  // namespace velmora
