#pragma once

#include <functional>

#include "core/route_map/city_class.h"

namespace velmora {

class AssetBundleClass;
class RouteClass;

/// The direction in which a train leaves a station, and the one in which it reaches the next.
struct MapDirection {
    Direction leave_Direction = Direction::backward;
    Direction reach_Direction = Direction::backward;

    bool operator==(const MapDirection&) const = default;
};

/// The route map: the station graph of all routes. It lives with the catalogue, and is
/// `MainController::routeInfo` from the first visit to the menu on.
class Routeinfo : public Component {
public:
    /// Stations and junctions.
    std::vector<Ref<CityClass>> cities;
    /// By route id.
    std::vector<Ref<RouteClass>> routeClass;
    VELMORA_FIELDS(Routeinfo, cities, routeClass);

    /// Absent when no node has that id.
    Ref<CityClass> station(int station_id) const;
    /// The package that holds a route's track and scenery. Throws for an unknown route.
    AssetBundleClass& packageOf(int route_id) const;

    /// A neighbour of a station, and how a train runs from one to the other.
    struct CityAndDirectionStruct {
        Ref<CityClass> city;
        MapDirection direction;
    };
    /// The neighbours that count as lying in `direction` on the map. Beyond a junction every arm
    /// is listed, the one arrived by too; the trunk's arm lies forward, the branches backward.
    static std::vector<CityAndDirectionStruct> getAdjacentCities(const CityClass& city,
                                                                 Direction direction);
    /// (backward, backward) when the two stations are not neighbours.
    MapDirection getMapDirection(int current_station, int next_station) const;
    /// Whether the line ends there or goes on as another route; false for an unknown station.
    bool checkIfEndStation(int station_id) const;

    /// Every line from `root` to an end of the network, `root` included.
    static std::vector<RouteInfoMenu> getAllPossibleRoutes(Ref<CityClass> root, bool forward);
    /// The same without `root`, each cut where it leaves the trip's route; none is empty.
    static std::vector<RouteInfoMenu> getAllPossibleRoutesTrimmed(Ref<CityClass> root,
                                                                  bool forward);

    /// Is given each path of a walk, and whether it can go no further.
    using PathVisitor = std::function<void(const RouteInfoMenu& path, bool ends)>;
    /// Visits every path that a train can take from `root` without reversing, depth first.
    static void walk(Ref<CityClass> root, bool forward, const PathVisitor& visit);

private:
    void Update() override;
};

}  // namespace velmora
