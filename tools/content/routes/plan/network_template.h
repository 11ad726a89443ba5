#pragma once

#include <vector>

#include "content/kit/template_node.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

/// The objects of a written network to which scenery adds something.
struct NetworkNodes {
    struct Platform {
        const StationPlan* station;
        PlatformTrackPlan track;
        /// The way that its trains run: 1 forward, -1 backward.
        float end;
        /// The platform item's parent, which stands at the stopping point and faces that way.
        TemplateNode* holder;
    };

    /// In the order of `TrackPlan::signals`.
    std::vector<TemplateNode*> signals;
    std::vector<Platform> platforms;
};

/// Adds what the rail network builds itself from, and nothing that is seen: "main Splines", the
/// connecting tracks, and the signal, limit and platform items.
NetworkNodes writeNetwork(const TrackPlan& plan, TemplateNode& parent);

}  // namespace velmora
