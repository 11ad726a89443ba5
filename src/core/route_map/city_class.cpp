/*
 * Works out where a train can go next from a station. The leaving side picks one of two edge
 * lists, and a junction at the end of the first edge is replaced by its other arms.
 */
#include "core/route_map/city_class.h"

#include <algorithm>

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(CityClass);

bool CityClass::liesOn(int route) const {
    return std::ranges::count(route_id, route) > 0;
}

const std::vector<CityConnectionData>& CityClass::connections(Direction leaving) const {
    return leaving == Direction::forward ? next_cities : previous_cities;
}

std::vector<Neighbour> CityClass::neighbours(Direction leaving) const {
    if (connections(leaving).empty()) return {};
    const CityConnectionData& leg = connections(leaving).front();
    if (!leg.Cities->isJunction()) return {{leg.Cities, leaving, leg.timer}};

    const CityClass& junction = *leg.Cities;
    const std::vector<CityConnectionData>& arms = junction.connections(leaving);
    const auto is_entry = [this](const auto& arm) { return arm.Cities.get() == this; };
    const auto entry = std::ranges::find_if(arms, is_entry);
    const int entry_id = entry == arms.end() ? 0 : junction.route_id.at(entry - arms.begin());

    std::vector<Neighbour> found;
    for (std::size_t i = 0; i < arms.size(); ++i) {
        if (is_entry(arms[i])) continue;
        // With arm ids 1, 2, 2, a train entering by the second arm keeps its direction onto the
        // first and swaps it onto the third. Ids and arms pair up by index, so both lists must
        // keep the same order.
        const bool swaps = junction.route_id.at(i) == entry_id;
        found.push_back({arms[i].Cities, swaps ? opposite(leaving) : leaving, leg.timer});
    }
    return found;
}

}  // namespace velmora
