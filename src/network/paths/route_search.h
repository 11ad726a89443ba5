#pragma once

#include <functional>
#include <vector>

#include "network/paths/path_type.h"

namespace velmora {

class PlatformController;

/// One search for the paths from an item to a station. It forks at all facing points, and each
/// branch advances to its next points in a step, so that the work spreads over several frames.
class RouteSearch {
public:
    using PlatformTest = std::function<bool(const PlatformController&)>;

    /// Paths end only at platforms that pass `platform_test`. They do not hold `start` itself.
    RouteSearch(Ref<TrackItem> start, Direction direction, int station, PlatformTest platform_test);

    bool finished() const { return branches.empty(); }
    void step();
    /// In the order found.
    const std::vector<PathType>& candidates() const { return found; }

private:
    struct Branch {
        PathType way;
        Ref<TrackItem> reached;
        Direction direction;
    };

    /// Whether the branch goes on in the next step.
    bool FindPathInLoop(Branch& branch, std::vector<Branch>& forks);
    bool endsAtPlatform(PathType& way, const PlatformController& platform);

    int destination;
    PlatformTest suits;
    std::vector<Branch> branches;
    std::vector<PathType> found;
};

}  // namespace velmora
