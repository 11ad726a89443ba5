/*
 * Answers questions about the station graph: which stations adjoin, which way a train faces
 * between them, and which lines lead on from a root. Line listings rest on one recursive walk that
 * reports each path to a visitor, and trimming then cuts its results by the route held in the
 * shared trip data. Map directions instead use the arm ids of a junction, without walking.
 */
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
/// At a junction, the arm of its trunk.
constexpr int kTrunkArm = 1;

// Extends one shared path in place. From A to B, which forks to C and D, the visitor sees A, AB,
// ABC and ABD, with the last two marked as ends. The path changes once the visitor returns, so a
// visitor that keeps it must copy it.
void walkOn(RouteInfoMenu& path, Direction running, const Routeinfo::PathVisitor& visit) {
    std::vector<Neighbour> onward = path.cities.back()->neighbours(running);
    // The catalogue can be downloaded, so a loop in it must not hang the game.
    std::erase_if(
        onward, [&](const Neighbour& next) { return std::ranges::count(path.cities, next.city); });
    // This comes after the filter, so a path whose only ways on lead back to its own stations
    // counts as ended.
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
    // Junctions share one id, so looking that id up gives just the first junction in the list.
    const auto found = std::ranges::find(cities, station_id, &CityClass::stationid);
    return found == cities.end() ? nullptr : *found;
}

AssetBundleClass& Routeinfo::packageOf(int route_id) const {
    return *routeClass.at(route_id)->object().component<AssetBundleClass>();
}

std::vector<Routeinfo::CityAndDirectionStruct> Routeinfo::getAdjacentCities(const CityClass& city,
                                                                            Direction direction) {
    std::vector<CityAndDirectionStruct> listed;
    for (const Direction leaving : kBothWays) {
        if (city.connections(leaving).empty()) continue;
        const Ref<CityClass> next = city.connections(leaving).front().Cities;
        if (!next->isJunction()) {
            if (leaving == direction) listed.push_back({next, {leaving, leaving}});
            continue;
        }
        const std::vector<CityConnectionData>& arms = next->connections(leaving);
        for (std::size_t i = 0; i < arms.size(); ++i) {
            // With arm ids 1, 2, 2 and a station leaving forward into the junction, asking for
            // forward lists the first arm as (forward, backward), and asking for backward lists
            // the other two as (forward, forward).
            const bool trunk = next->route_id.at(i) == kTrunkArm;
            const Direction lies = trunk ? Direction::forward : Direction::backward;
            const Direction reach = trunk ? Direction::backward : Direction::forward;
            if (lies == direction) listed.push_back({arms[i].Cities, {leaving, reach}});
        }
    }
    return listed;
}

MapDirection Routeinfo::getMapDirection(int current_station, int next_station) const {
    const Ref<CityClass> from = station(current_station);
    if (!from) return {};
    for (const Direction side : kBothWays) {
        for (const auto& [city, direction] : getAdjacentCities(*from, side)) {
            if (city->stationid == next_station) return direction;
        }
    }
    return {};
}

bool Routeinfo::checkIfEndStation(int station_id) const {
    const Ref<CityClass> here = station(station_id);
    return here && std::ranges::any_of(kBothWays, [&](Direction side) {
               if (here->connections(side).empty()) return true;
               const CityClass& next = *here->connections(side).front().Cities;
               // A junction next door does not make an end. Between plain stations the first route
               // id decides, so a station on several routes must list its main one first.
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
        // A path starts with its root, so there is a first element to remove even when the root
        // has no way on.
        stations.erase(stations.begin());
        // Cuts at the first station off the route, even if a later one is on it again: B, C, D
        // with C off the route leaves B. A city without route ids does not cut. Lines that differ
        // only after the cut are each kept.
        stations.erase(std::ranges::find_if(stations, off_route), stations.end());
    }
    std::erase_if(lines, [](const RouteInfoMenu& line) { return line.cities.empty(); });
    return lines;
}

void Routeinfo::Update() {
    if (settings().debugKeys) answerRouteDebugKeys(*this);
}

}  // namespace velmora
