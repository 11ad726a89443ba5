#pragma once

#include "content/kit/bundle.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

class Site;

/// Puts everything that is seen along the route on its site.
void dressRoute(Site& site);

/// The route's template, with its network, its blocks of scenery and all that they name.
Bundle bundleRoute(const TrackPlan& plan);

}  // namespace velmora
