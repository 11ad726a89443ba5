#pragma once

#include <vector>

#include "content/routes/scenery/site.h"

namespace velmora {

inline constexpr float kRoadWidth = 3.4f;
/// How far from the line the street runs that passes a station, and the road that it becomes.
inline constexpr float kStationStreet = 24;

/// Whether the ground is dry, not too steep, and clear of the railway.
bool bearsRoad(const Site& site, Vec2 place);
/// Lays a road on the ground through the points, and claims its ground.
void layRoad(Site& site, const std::vector<Vec2>& points);
/// A car in one of the usual colours.
void parkCar(Site& site, Vec2 place, float heading, Dice& dice);

}  // namespace velmora
