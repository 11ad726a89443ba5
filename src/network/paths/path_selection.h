#pragma once

#include <optional>
#include <vector>

#include "network/paths/path_type.h"

namespace velmora {

class TrainController;

/// What came of weighing a train's candidate paths against the traffic of the moment.
struct PathSelection {
    std::optional<PathType> chosen;
    /// The holder of the last reserved signal or points met, or with no choice the train that has
    /// taken a platform. Absent when the choice is free.
    Ref<TrainController> dependantTrain;
};

/// Chooses the candidate with the shortest queues, then the fewest connecting tracks, then the
/// fewest reserved items. Candidates are ruled out by a platform that is taken or of the wrong
/// type, and by running against a one-way line without need.
PathSelection selectPath(std::vector<PathType> candidates, TrainController& train);

/// Queues the train for every signal, platform and set of points of the path. The first signal
/// shows Red until the path is refreshed.
void getPermissionForPath(const PathType& way, TrainController& train);

}  // namespace velmora
