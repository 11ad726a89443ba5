// The catalogue's answers about paths and about the stops of a trip.

#include <algorithm>
#include <ranges>

#include "core/catalogue/all_asset_manager.h"
#include "driving/game.h"
#include "platform/base/random.h"

namespace velmora {
namespace {

// Both ends of the guess can be drawn; the caller adds 1 to the upper one because the range
// excludes its end.
constexpr int kShortestGuessedLength = 970;
constexpr int kLongestGuessedLength = 1499;

bool isKept(const StationListClass& stop) {
    return stop.stopState != StopState::skip;
}

// Looks among the direct neighbours only, forward ones first. Stops that do not adjoin give 0, so
// such a leg adds no time.
float minutesBetween(const CityClass& from, Ref<CityClass> to) {
    for (const Direction leaving : {Direction::forward, Direction::backward}) {
        for (const Neighbour& next : from.neighbours(leaving)) {
            if (next.city == to) return next.minutes;
        }
    }
    return 0;
}

float directDistance(const CityClass& from, Ref<CityClass> to) {
    for (const Direction leaving : {Direction::forward, Direction::backward}) {
        for (const CityConnectionData& leg : from.connections(leaving)) {
            if (leg.Cities == to) return leg.distance;
        }
    }
    return 0;
}

// Searches from the end of the first stop's list, so its last shared route wins: routes 3, 5, 8
// against 5, 3 give 5.
std::optional<int> lastSharedRoute(const CityClass& from, const CityClass& to) {
    for (const int route : from.route_id | std::views::reverse) {
        if (to.liesOn(route)) return route;
    }
    return std::nullopt;
}

// Carries the current route along the stops and marks a stop `change` when the next one does not
// lie on it. With stops on route 1, on 1 and 2, and on 2, the route starts as 1, the first stop
// becomes `none`, the second `change`, and the route goes on as 2. The last stop is never written.
void markRouteChanges(std::vector<StationListClass>& stops) {
    std::optional<int> route = lastSharedRoute(*stops[0].city, *stops[1].city);
    // Without a route to start from, the states stay as they were.
    if (!route) return;
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        const CityClass& next = *stops[i + 1].city;
        const bool changes = !next.liesOn(*route);
        stops[i].stopState = changes ? StopState::change : StopState::none;
        if (!changes) continue;
        // The leg runs on a route that both its stops lie on. The next stop's last route alone
        // can be one that the train never takes, where two interchanges adjoin.
        if (const auto shared = lastSharedRoute(*stops[i].city, next)) {
            route = shared;
        } else if (!next.route_id.empty()) {
            // A guess for a leg whose stops share no route. If the next stop lists none either,
            // the old route is kept.
            route = next.route_id.back();
        }
    }
}

/// The train reverses where it leaves in another direction than it arrived in. The map directions
/// tell it, not whether the next stop lies ahead: over the chord between a junction's branches the
/// running direction turns without the train reversing.
void markReversals(std::vector<StationListClass>& stops, const Routeinfo& map) {
    const auto leg_from = [&](std::size_t i) {
        return map.getMapDirection(stops[i].city->stationid, stops[i + 1].city->stationid);
    };
    // A reversal needs a leg on either side, so the first and last stops are left out. A stop
    // already marked `change` keeps that mark even if the train also turns there.
    for (std::size_t i = 1; i + 1 < stops.size(); ++i) {
        if (stops[i].stopState != StopState::change &&
            leg_from(i - 1).reach_Direction != leg_from(i).leave_Direction) {
            stops[i].stopState = StopState::rotate;
        }
    }
}

}  // namespace

std::vector<RouteInfoMenu> AllAssetManager::TraverseTravelCity(Ref<CityClass> root,
                                                               Ref<CityClass> dest,
                                                               bool start_forward) {
    std::vector<RouteInfoMenu> paths;
    // Keeps a copy of each reported path that ends at `dest`, in the order of the walk.
    // `GetInBetweenCityClass` relies on that order, as it takes the first.
    Routeinfo::walk(root, start_forward, [&](const RouteInfoMenu& path, bool) {
        if (path.cities.back() == dest) paths.push_back(path);
    });
    return paths;
}

AllAssetManager::Stations AllAssetManager::GetInBetweenCityClass(int from, int to) {
    const Ref<CityClass> start = GetCityClassFromID(from);
    for (const bool start_forward : {true, false}) {
        // Set before each search, so it ends as the direction of the path found, or as false when
        // neither direction has one.
        forward = start_forward;
        const auto paths = TraverseTravelCity(start, GetCityClassFromID(to), start_forward);
        if (!paths.empty()) return paths.front().cities;
    }
    return {start};
}

// Finds the kept stop with that id from the current index on, then the next kept stop after it.
// With stations 10, 11 and 12, where 11 is skipped, id 10 gives current index 0 and target index
// 2.
Ref<CityClass> AllAssetManager::GetNextCity(int id) {
    GameData& trip = *Game::gameData;
    const auto first = trip.StationList.begin();
    const auto last = trip.StationList.end();
    const auto current = std::ranges::next(first, trip.currentStationIndex, last);
    const auto here = std::find_if(current, last, [id](const StationListClass& stop) {
        return isKept(stop) && stop.city->stationid == id;
    });
    // The step is bounded by `last`, so when the id was not found the search starts at the end and
    // the result is empty.
    const auto next = std::find_if(std::ranges::next(here, 1, last), last, isKept);
    if (next == last) return {};
    // Both indexes are written only once a next stop is certain, which leaves them unchanged at
    // the end of the trip.
    trip.currentStationIndex = static_cast<int>(here - first);
    trip.targetStationIndex = static_cast<int>(next - first);
    return next->city;
}

int AllAssetManager::GetAvailableCity() {
    return static_cast<int>(std::ranges::count_if(Game::gameData->StationList, isKept));
}

void AllAssetManager::UpdateCityStateRotate(std::vector<StationListClass>& stops) const {
    // The marking reads the first two stops without a check of its own.
    if (stops.size() < 2) return;
    // Route changes come first: this pass overwrites the states that the reversal pass then reads
    // and refines.
    markRouteChanges(stops);
    markReversals(stops, routeMap());
}

int AllAssetManager::getLastStationIDinRouteNew(const std::vector<StationListClass>& stops,
                                                int route_id, int start_index) {
    int last_station = -1;
    // `start_index` must not be negative; one past the end leaves nothing to visit and gives -1.
    for (const StationListClass& stop : stops | std::views::drop(start_index)) {
        if (!stop.city->liesOn(route_id)) break;
        last_station = stop.city->stationid;
        // The stop where the train turns or changes route still counts as the end of the run, so
        // it is recorded before the loop breaks.
        if (stop.stopState == StopState::rotate || stop.stopState == StopState::change) break;
    }
    return last_station;
}

void AllAssetManager::TraverseTimeTravelCity() {
    GameData& trip = *Game::gameData;
    const std::vector<StationListClass>& stops = trip.StationList;
    trip.timerData.assign(stops.size(), {});
    float minutes = 0;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        minutes += minutesBetween(*stops[i - 1].city, stops[i].city);
        // Time towards skipped stops piles up until a kept one takes it and resets the sum. Legs
        // of 4 and 6 minutes with the middle stop skipped give the last stop 10. The first stop
        // and the skipped ones keep a default entry.
        if (isKept(stops[i])) trip.timerData[i].timerData = std::exchange(minutes, 0);
    }
}

float AllAssetManager::TraverseTimeTravelCity(const Stations& stations) {
    float length = 0;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        length += directDistance(*stations[i - 1], stations[i]);
    }
    // Legs that are not direct add 0, so a partly connected list gives the sum of the legs found.
    // Only a total of 0, as with fewer than two stations, leads to the guess, which is drawn anew
    // at each call.
    if (length != 0) return length;
    return static_cast<float>(random::range(kShortestGuessedLength, kLongestGuessedLength + 1));
}

}  // namespace velmora
