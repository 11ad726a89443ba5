#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/routes/plan/route_description.h"

namespace velmora {

inline constexpr int kJunctionId = -1;

/// A connection of the station graph.
struct MapLink {
    /// In `RouteMap::nodes`.
    int node = 0;
    /// Timetable minutes that a careful driver needs. Towards a junction both figures stand for
    /// the whole leg, to the farther of the stations beyond it.
    float minutes = 0;
    float distance = 0;
};

/// A station or a junction, as the catalogue lists it.
struct MapNode {
    int station_id = kJunctionId;
    std::string name;
    /// The routes that a station lies on; the arm ids of a junction.
    std::vector<int> route_ids;
    std::vector<MapLink> previous;
    std::vector<MapLink> next;
};

/// The station graph of all routes, worked out from their track plans.
struct RouteMap {
    std::vector<RouteDescription> routes;
    std::vector<MapNode> nodes;
};

/// Joins the routes at their interchanges, and checks that they fit there.
RouteMap mapRoutes(std::vector<RouteDescription> routes);

/// The resource path of the picture on a station's card.
std::string stationPicturePath(int station_id);

}  // namespace velmora
