#pragma once

#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class PlatformController;
class TrackItem;

/// Tells the platforms of a drive which platforms they lead to. They wait for it to exist, so the
/// drive start-up adds it once the track items have registered.
class PathFinder : public Component {
public:
    /// On each branch that leaves `station` in `direction`, the first platform that faces the way
    /// of travel; each platform once.
    std::vector<Ref<PlatformController>> getAllPossibleStations(TrackItem& station,
                                                                Direction direction);

private:
    void walk(const TrackItem& start, Direction direction);

    std::vector<Ref<PlatformController>> stations_possible;
    /// The exits of the connecting tracks already followed, which bounds a walk round a loop.
    std::vector<Ref<TrackItem>> followed;
};

}  // namespace velmora
