#include "core/route_map/route_info.h"

#include <algorithm>

#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_class.h"
#include "core/route_map/route_debug_keys.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/assets/component_type.h"
#include "platform/storage/settings.h"

namespace velmora {
namespace {

constexpr std::array kBothWays{Direction::forward, Direction::backward};

void walkOn(RouteInfoMenu& path, Direction running, const Routeinfo::PathVisitor& visit) {
    std::vector<Neighbour> onward = path.cities.back()->neighbours(running);
    // The catalogue can be downloaded, so a loop in it must not hang the game.
    std::erase_if(
        onward, [&](const Neighbour& next) { return std::ranges::count(path.cities, next.city); });
    visit(path, onward.empty());
    for (const Neighbour& next : onward) {
        path.cities.push_back(next.city);
        walkOn(path, next.arrival, visit);
        path.cities.pop_back();
    }
}

}  // namespace

VELMORA_COMPONENT(Routeinfo);

Ref<CityClass> Routeinfo::station(int station_id) const {
    const auto found = std::ranges::find(cities, station_id, &CityClass::stationid);
    return found == cities.end() ? nullptr : *found;
}

AssetBundleClass& Routeinfo::packageOf(int route_id) const {
    return *routeClass.at(route_id)->object().component<AssetBundleClass>();
}

MapDirection Routeinfo::getMapDirection(int current_station, int next_station) const {
    const Ref<CityClass> from = station(current_station);
    if (!from) return {};
    for (const Direction leaving : kBothWays) {
        for (const Neighbour& next : from->neighbours(leaving)) {
            if (next.city->stationid == next_station) return {leaving, next.arrival};
        }
    }
    return {};
}

bool Routeinfo::checkIfEndStation(int station_id) const {
    const Ref<CityClass> here = station(station_id);
    return here && std::ranges::any_of(kBothWays, [&](Direction side) {
               if (here->connections(side).empty()) return true;
               const CityClass& next = *here->connections(side).front().Cities;
               return !next.isJunction() && next.route_id.at(0) != here->route_id.at(0);
           });
}

void Routeinfo::walk(Ref<CityClass> root, bool forward, const PathVisitor& visit) {
    RouteInfoMenu path{{root}};
    walkOn(path, forward ? Direction::forward : Direction::backward, visit);
}

std::vector<RouteInfoMenu> Routeinfo::getAllPossibleRoutes(Ref<CityClass> root, bool forward) {
    std::vector<RouteInfoMenu> lines;
    walk(root, forward, [&](const RouteInfoMenu& path, bool ends) {
        if (ends) lines.push_back(path);
    });
    return lines;
}

std::vector<RouteInfoMenu> Routeinfo::getAllPossibleRoutesTrimmed(Ref<CityClass> root,
                                                                  bool forward) {
    const auto off_route = [route = Game::gameData->route_id](const Ref<CityClass>& city) {
        return !city->route_id.empty() && !city->liesOn(route);
    };
    std::vector<RouteInfoMenu> lines = getAllPossibleRoutes(root, forward);
    for (auto& [stations] : lines) {
        stations.erase(stations.begin());
        stations.erase(std::ranges::find_if(stations, off_route), stations.end());
    }
    std::erase_if(lines, [](const RouteInfoMenu& line) { return line.cities.empty(); });
    return lines;
}

void Routeinfo::Update() {
    if (settings().debugKeys) answerRouteDebugKeys(*this);
}

}  // namespace velmora
