#pragma once

#include <string_view>

#include "content/routes/plan/track_plan.h"

namespace velmora {
class Object;
}

namespace velmora::test {

/// The plan of a route of `content/routes/`, such as "lowland".
TrackPlan shippedPlan(std::string_view key);
/// The plan of a route that is described in `text`.
TrackPlan planOf(std::string_view text);
/// Puts the plan's tracks and items into the scene, without any scenery. Needs an engine.
Object& instantiateNetwork(const TrackPlan& plan);

}  // namespace velmora::test
