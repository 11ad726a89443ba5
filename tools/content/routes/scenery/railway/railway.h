#pragma once

#include "platform/graphics/picture.h"

namespace velmora {

class Site;

/// Ballast, sleepers and rails along the very curves that trains run on, with point motors and
/// buffer stops.
void addTrack(Site& site);
/// The texture of one sleeper, which repeats along a track.
Picture sleeperPicture();

/// Masts and wires.
void addCatenary(Site& site);
/// Signal posts and speed boards.
void addLineside(Site& site);
/// Bridges, viaducts, tunnels and the bridges of roads over the line.
void addStructures(Site& site);
void addStations(Site& site);

}  // namespace velmora
