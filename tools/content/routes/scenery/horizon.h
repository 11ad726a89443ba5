#pragma once

#include "content/routes/plan/track_plan.h"

namespace velmora {

/// What a route's sky shows beyond the far clip; see `Sky`.
struct Horizon {
    float hill_height = 1;
    Vec2 open_sea{0};
};

Horizon horizonOf(const TrackPlan& plan);

}  // namespace velmora
