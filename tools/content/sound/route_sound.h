#pragma once

namespace velmora {

class Bundle;
class TemplateNode;
struct TrackPlan;

/// The sound zones of a route's bridges, viaducts and tunnels, and a loudspeaker at each of its
/// stations, under `parent`.
void addRouteSound(const TrackPlan& plan, TemplateNode& parent, Bundle& bundle);

}  // namespace velmora
