#pragma once

namespace velmora {

class LandUse;
class Site;

// Each takes the ground that it needs, so they are called in this order.

/// Farms, factories, castles, lighthouses, wind farms, harbours and boats.
void addLandmarks(Site& site);
/// The roads out of each town, and those that cross the line.
void addCountryRoads(Site& site);
void addTowns(Site& site, const LandUse& use);
/// Hedges, fences, and what stands in the fields.
void addFarmland(Site& site, const LandUse& use);
/// Woods, single trees, and what grows beside the line.
void addVegetation(Site& site, const LandUse& use);
/// The ground itself and the water.
void addGround(Site& site, const LandUse& use);

}  // namespace velmora
