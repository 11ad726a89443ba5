#pragma once

#include "content/kit/mesh_builder.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

/// Where a signal's lamp is, from its track item: x to the right of the track, y above the rails.
Vec3 signalLampPlace(const TrackPlan& plan, const SignalPlan& signal);
/// The lens, around its own middle. It shows through the head both ways.
MeshBuilder signalLampMesh();

}  // namespace velmora
