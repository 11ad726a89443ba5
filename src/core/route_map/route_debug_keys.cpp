/*
 * Turns key presses into queries on the route map and logs the answers. Map directions come from a
 * table of station pairs, while the line listings start at one fixed station and share a helper
 * that prints one log line per path.
 */
#include "core/route_map/route_debug_keys.h"

#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/base/log.h"
#include "platform/input/input.h"

namespace velmora {
namespace {

using input::Key;

constexpr int kStationId = 1;
constexpr int kRouteId = 1;

struct DirectionProbe {
    Key key;
    int from;
    int to;
};
// One key may have several rows: pressing D logs two answers, for 7 to 13 and for 13 to 14.
constexpr DirectionProbe kDirectionProbes[] = {{Key::D, 7, 13}, {Key::D, 13, 14}, {Key::Q, 7, 15}};

std::string_view wordFor(Direction direction) {
    return direction == Direction::forward ? "forward" : "backward";
}

void logLines(const std::vector<RouteInfoMenu>& lines) {
    for (const RouteInfoMenu& line : lines) {
        std::vector<std::string> names;
        for (const Ref<CityClass>& city : line.cities) names.push_back(city->name());
        log::info("{}", fmt::join(names, " - "));
    }
}

}  // namespace

void answerRouteDebugKeys(const Routeinfo& map) {
    for (const auto& [key, from, to] : kDirectionProbes) {
        if (!input::keyPressed(key)) continue;
        const auto [leave, reach] = map.getMapDirection(from, to);
        log::info("leaveDir: {}\t reachDir: {}", wordFor(leave), wordFor(reach));
    }
    if (const bool up = input::keyPressed(Key::Up); up || input::keyPressed(Key::Down)) {
        // The trimming reads its route from the shared trip data, so this must come before the
        // call; the value stays set afterwards.
        Game::gameData->route_id = kRouteId;
        logLines(Routeinfo::getAllPossibleRoutesTrimmed(map.station(kStationId), up));
    }
    if (const bool ahead = input::keyPressed(Key::G); ahead || input::keyPressed(Key::H)) {
        logLines(Routeinfo::getAllPossibleRoutes(map.station(kStationId), ahead));
    }
}

}  // namespace velmora
