#pragma once

#include "content/routes/plan/track_plan.h"

namespace velmora {

/// The second half of planning: puts tracks, points, signals, limits and platforms on the
/// surveyed lines.
void layTrack(TrackPlan& plan);

}  // namespace velmora
