#pragma once

#include "content/routes/scenery/country/land_use.h"

namespace velmora {

/// The colour of the ground at a point where it bears `cover`.
Color groundColor(const Site& site, const Terrain::Point& ground, Cover cover);

}  // namespace velmora
