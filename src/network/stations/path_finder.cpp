/*
 * Walks the track network depth first from a platform, following each connecting track as a
 * branch, and collects the first platform facing the way of travel on each.
 */
#include "network/stations/path_finder.h"

#include <algorithm>

#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_item.h"

namespace velmora {
namespace {

/// False when the list held it already.
template <class T>
bool addOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

}  // namespace

std::vector<Ref<PlatformController>> PathFinder::getAllPossibleStations(TrackItem& station,
                                                                        Direction direction) {
    // The recursion shares both lists, so they are emptied once here and not in `walk`.
    stations_possible.clear();
    followed.clear();
    walk(station, direction);
    return stations_possible;
}

void PathFinder::walk(const TrackItem& start, Direction direction) {
    // Begins behind `start`, so a platform does not find itself straight away.
    for (auto item = start.nextFixedItem(direction); item; item = item->nextFixedItem(direction)) {
        if (item->platform() && item->platform()->direction == direction) {
            addOnce(stations_possible, item->platform());
            return;
        }
        if (!item->connectingTrack()) continue;
        const auto exit = item->connectingTrack()->exitFrom(*item, direction);
        // The exit is marked before it is followed, which ends a loop on its second visit.
        // Afterwards this walk continues along its own track.
        if (exit && addOnce(followed, exit->item)) walk(*exit->item, exit->direction);
    }
}

}  // namespace velmora
