#pragma once

#include <deque>

#include "network/network_types.h"

namespace velmora {

/// The stations at which a computer-driven train will stop, by id, the next one first.
using Itinerary = std::deque<int>;

/// The stations of a random line that leaves station `root` in `direction`, as far as they lie on
/// the trip's route. Empty when there is none.
Itinerary lineFrom(int root, Direction direction);

/// The same, but the other way where `preferred` has no line.
Itinerary planItinerary(int root, Direction preferred);

/// The stops before the first station none of whose routes has its scenery on the device, or all
/// of them when that would leave none.
Itinerary RemoveNonLocalCities(Itinerary stops);

}  // namespace velmora
