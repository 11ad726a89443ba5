#include "network/computer/itinerary.h"

#include "core/app/main_controller.h"
#include "core/common_functions.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"

namespace velmora {

Itinerary lineFrom(int root, Direction direction) {
    const std::vector<RouteInfoMenu> lines =
        CommonFunctions::Randomize(Routeinfo::getAllPossibleRoutesTrimmed(
            MainController::routeInfo->station(root), direction == Direction::forward));
    Itinerary stops;
    if (lines.empty()) return stops;
    for (const Ref<CityClass>& city : lines.front().cities) stops.push_back(city->stationid);
    return stops;
}

Itinerary planItinerary(int root, Direction preferred) {
    const Itinerary stops = lineFrom(root, preferred);
    return stops.empty() ? lineFrom(root, opposite(preferred)) : stops;
}

}  // namespace velmora
