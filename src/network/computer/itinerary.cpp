/*
 * Builds the stop list of a computer-driven train: draws a random line out of a station, turns its
 * cities into station ids and cuts the list at the first station that cannot be used. The steps
 * read MainController::routeInfo, so it must be set before they are called.
 */
#include "network/computer/itinerary.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/common_functions.h"
#include "core/packages/asset_bundle_class.h"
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

Itinerary RemoveNonLocalCities(Itinerary stops) {
    const Routeinfo& map = *MainController::routeInfo;
    const auto usable = [&](int station_id) {
        const std::vector<int>& routes = map.station(station_id)->route_id;
        // A route that the catalogue sells no package for has nothing to download.
        return routes.empty() || std::ranges::any_of(routes, [&](int route) {
                   // A route number past the end of routeClass counts as usable, and packageOf is
                   // then not asked about it.
                   return static_cast<std::size_t>(route) >= map.routeClass.size() ||
                          map.packageOf(route).isPresent();
               });
    };
    const auto first_unusable = std::ranges::find_if_not(stops, usable);
    // Of usable, usable, unusable, usable the first two stay. An unusable first station leaves the
    // list whole, so the train still has somewhere to go.
    if (first_unusable != stops.begin()) stops.erase(first_unusable, stops.end());
    return stops;
}

Itinerary planItinerary(int root, Direction preferred) {
    const Itinerary stops = lineFrom(root, preferred);
    return RemoveNonLocalCities(stops.empty() ? lineFrom(root, opposite(preferred)) : stops);
}

}  // namespace velmora
