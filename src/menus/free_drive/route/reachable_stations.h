#pragma once

#include <vector>
#include "platform/base/ref.h"

namespace velmora {

class CityClass;

/// The stations on the way that the player's permits allow; at least 1.
int stopLimit();

/// The usable stations that a trip from `origin` may end at, in the order in which a walk over the
/// station graph finds them. The walk adds at most `stop_limit` + 1 through next connections, and
/// as many through previous ones.
std::vector<Ref<CityClass>> reachableStations(Ref<CityClass> origin, int stop_limit);

/// The first path between two stations, both included, that leads through usable stations only.
/// Empty when there is none.
std::vector<Ref<CityClass>> usablePath(Ref<CityClass> from, Ref<CityClass> to);

}  // namespace velmora
