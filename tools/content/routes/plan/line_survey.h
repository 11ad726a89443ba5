#pragma once

#include "content/routes/plan/track_plan.h"

namespace velmora {

/// The first half of planning: fills in the lines with their curves, gradients and speed limits,
/// and the places of the stations and legs on them. Checks that every leg can be built.
void surveyLines(TrackPlan& plan);

}  // namespace velmora
