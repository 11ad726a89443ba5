#pragma once

#include "content/routes/plan/network_template.h"

namespace velmora {

/// Adds to the parent of a platform item the station's camera angles, and the places where
/// passengers wait.
void addPlatformPlaces(const NetworkNodes::Platform& platform);

}  // namespace velmora
