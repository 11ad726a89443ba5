/*
 * Searches the track for ways to a station, with all open branches advancing in rounds. Each call
 * of step runs every branch on to its next points, where it can split: one goes straight on, the
 * other takes the connecting track. Ways that end at a suitable platform collect in found, and
 * finished branches drop out.
 */
#include "network/paths/route_search.h"

#include <algorithm>
#include <utility>

#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_item.h"

namespace velmora {
namespace {

// A platform nearer than this is the one that the train is leaving.
constexpr std::size_t kShortestHalfPath = 3;

}  // namespace

RouteSearch::RouteSearch(Ref<TrackItem> start, Direction direction, int station,
                         PlatformTest platform_test)
    : destination(station), suits(std::move(platform_test)), branches{{{}, start, direction}} {}

void RouteSearch::step() {
    std::vector<Branch> going_on;
    std::vector<Branch> forks;
    for (Branch& branch : branches) {
        if (FindPathInLoop(branch, forks)) going_on.push_back(std::move(branch));
    }
    std::ranges::move(forks, std::back_inserter(going_on));
    branches = std::move(going_on);
}

bool RouteSearch::FindPathInLoop(Branch& branch, std::vector<Branch>& forks) {
    for (;;) {
        const Ref<TrackItem> item = branch.reached->nextFixedItem(branch.direction);
        // An item met twice means that the way runs in a circle; without this test the branch
        // might not end.
        if (!item || branch.way.contains(item)) return false;
        branch.reached = item;
        branch.way.path.push_back({item, branch.direction});

        const Ref<PlatformController> platform = item->platform();
        if (platform && platform->direction == branch.direction &&
            endsAtPlatform(branch.way, *platform)) {
            return false;
        }
        if (!item->connectingTrack()) continue;

        const auto exit = item->connectingTrack()->exitFrom(*item, branch.direction);
        if (exit && !branch.way.contains(exit->item)) {
            // The copy is made after the entry points joined the way, so the fork holds entry and
            // exit in a row.
            forks.push_back({branch.way, exit->item, exit->direction});
            forks.back().way.path.push_back({exit->item, exit->direction});
        }
        return true;
    }
}

bool RouteSearch::endsAtPlatform(PathType& way, const PlatformController& platform) {
    const bool at_destination = platform.station_id == destination;
    // An unsuitable platform ends the branch at the destination, but is run past elsewhere.
    if (!suits(platform)) return at_destination;
    if (!at_destination) {
        if (!platform.leadsTo(destination)) return true;
        // A platform met as the second item is run past; met as the third, it ends a half path.
        if (way.path.size() < kShortestHalfPath) return false;
    }
    way.isFullyFound = at_destination;
    found.push_back(way);
    return true;
}

}  // namespace velmora
