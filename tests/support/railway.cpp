/*
 * Assembles a running rail network without the rest of the game: stock models, a station graph,
 * static fields of `Game` and `MainController`, then the tracks and their managers. The
 * constructor runs frames between these steps, because later ones need objects that take some
 * frames to get ready. Trains can then be added with `build` or `addComputerTrains`, and `open`
 * raises the flag that the constructor left down. As those fields are static, a second railway
 * replaces what the first one put there.
 */
#include "support/railway.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/routes/plan/route_map.h"
#include "core/app/main_controller.h"
#include "core/route_map/city_class.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/traffic/computer_traffic.h"
#include "network/stations/path_finder.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/object.h"
#include "support/route_plans.h"

namespace velmora::test {
namespace {

constexpr int kSpawnRounds = 20;

constexpr std::string_view kStock = R"({"name": "Stock", "children": [
  {"name": "EngineModel", "children": [{"name": "Body"}], "components": [
    {"component": "TrainLength", "length": 10, "CoachType": 0}, {"component": "CompartmentData"}]},
  {"name": "EnginePower"},
  {"name": "Coach", "components": [{"component": "TrainConfigurationData", "percentage": [100]}],
   "children": [{"name": "Saloon", "components": [
    {"component": "TrainLength", "length": 12.4}, {"component": "CompartmentData"}]}]}]})";

// Creates every city before it links any, since links name cities by index and may point forward:
// the first node can link to index 1, which must exist by then. An index outside the list makes
// `at` throw.
Routeinfo& buildStationGraph(const std::vector<MapNode>& nodes) {
    Object& top = Object::create("Route map");
    Routeinfo& map = top.add<Routeinfo>();
    for (const MapNode& node : nodes)
        map.cities.emplace_back(top.addChild(node.name).add<CityClass>());
    const auto connect = [&](const std::vector<MapLink>& links) {
        std::vector<CityConnectionData> connections;
        for (const MapLink& link : links) {
            connections.push_back({map.cities.at(link.node), link.minutes, link.distance});
        }
        return connections;
    };
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        CityClass& city = *map.cities[i];
        city.stationid = nodes[i].station_id;
        city.route_id = nodes[i].route_ids;
        city.previous_cities = connect(nodes[i].previous);
        city.next_cities = connect(nodes[i].next);
    }
    return map;
}

}  // namespace

Railway::Railway(Engine& running_engine, const RouteDescription& route) : engine(running_engine) {
    const Object& models = parseTemplate(kStock, "stock", resources::library());
    stock = {models.findChild("EngineModel"), models.findChild("EnginePower"),
             models.findChild("Coach")};

    RouteDescription alone = route;
    alone.id = 0;
    const std::vector<MapNode> nodes = mapRoutes({alone}).nodes;
    for (const MapNode& node : nodes) {
        // Junctions stay in the station graph, but `addComputerTrains` must not try to spawn at
        // them.
        if (node.station_id != kJunctionId) station_ids.push_back(node.station_id);
    }
    MainController::routeInfo = buildStationGraph(nodes);

    Object& game = Object::create("Game");
    Game::gameData = game.add<GameData>();
    Game::isInitialised = false;
    Game::trainManager = resources::instantiate("TrainManager").component<TrainManager>();
    traffic = game.add<ComputerTraffic>();
    // The track is planned from the route as given; only the station graph uses the copy with id
    // 0.
    instantiateNetwork(planTrack(route));
    Object::create("TrackManager").add<TrackManager>();
    // Frames run until `trackManager` is set, because `network()` dereferences it from here on.
    game.add<TrackChangeTechController>();
    while (!TrackChangeTechController::trackManager) engine.runFrame();
    engine.runFrame();
    Game::pathfinder = game.add<PathFinder>();
    while (!network().checkIfAllPlatformsInitialized()) engine.runFrame();
    // Targets are worked out only after the path finder is in place and all platforms report that
    // they are initialised.
    network().calculateTargetsForAllPlatforms();
}

RouteDescription Railway::shippedRoute(std::string_view key) {
    return shippedPlan(key).route;
}

RouteDescription Railway::line(int stations, int platforms) {
    constexpr std::string_view kLeg =
        R"(, "leg": {"length": 1200, "limit": 100, "bends": [], "climb": 0, "relief": 0, "woods": 0})";
    std::vector<std::string> entries;
    for (int id = 1; id <= stations; ++id) {
        // A leg belongs to the station that it leads to, so the first has none: three stations
        // give legs to S2 and S3. Doubled braces come out as single ones, while `kLeg` is inserted
        // as an argument and keeps its own as they are.
        entries.push_back(fmt::format(
            R"({{"name": "S{0}", "id": {0}, "settlement": "town", "platforms": {1}{2}}})", id,
            platforms, id == 1 ? "" : kLeg));
    }
    return planOf(fmt::format(R"({{"key": "line", "id": 0, "name": "Line", "built_in": true,
                                  "landscape": "lowland", "stations": [{}]}})",
                              fmt::join(entries, ",")))
        .route;
}

TrackManager& Railway::network() const {
    return *TrackChangeTechController::trackManager;
}

// Falls back on the bare stock when the order brings no complete set of models. The new train is
// taken from the end of `train_list` after one frame, so no other train may join during that
// frame.
TrainController& Railway::build(TrainOrder order) {
    order.parent = Object::create("train");
    if (!order.models.complete()) order.models = stock;
    if (!Game::trainManager->corvaneTrainGeneratingOnepoint(order)) {
        throw std::invalid_argument("no platform for the train");
    }
    engine.runFrame();
    return *network().train_list.back();
}

// Tries station after station, waits for each attempt to finish before it counts, and returns once
// there are exactly `count` more trains than at the start. With 3 stations that makes at most 60
// attempts before it throws.
void Railway::addComputerTrains(int count) {
    const auto wanted = network().train_list.size() + count;
    for (int round = 0; round < kSpawnRounds; ++round) {
        for (const int station : station_ids) {
            const RoutineHandle attempt = traffic->startRoutine(traffic->spawnAt(station, {stock}));
            while (attempt.running()) engine.runFrame();
            if (network().train_list.size() == wanted) return;
        }
    }
    throw std::runtime_error("the route has no room for so many trains");
}

void Railway::open() {
    Game::isInitialised = true;
    network().refreshAllTrains();
}

}  // namespace velmora::test
