#pragma once

#include "content/kit/template_node.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

/// Adds the zones of cover that the drive's weather heeds: station roofs, tunnels, underpasses and
/// bridges, in that order, which is also the order in which they win where they overlap.
void addZones(const TrackPlan& plan, TemplateNode& parent);

}  // namespace velmora
