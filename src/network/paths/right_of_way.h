#pragma once

#include <vector>

#include "network/paths/path_type.h"

namespace velmora {

class PlatformController;
class TrainController;

/// The other train that keeps `train` from running over a step of its path: one that stands just
/// beyond it, or one that comes first in its queue.
Ref<TrainController> conflictAt(const PathInfo& step, const TrainController& train);

/// Lets a train that has come up to its signal go first over points that are reserved only by
/// computer-driven trains which are far from them or held at red anyway. Gives the trains that were
/// put back, whose signals are now out of date.
///
/// It happens only when the train can then run clear of those points without waiting for anyone,
/// so the change of order can delay the others but never lock them in.
std::vector<Ref<TrainController>> passDistantTrains(const TrainController& train);

/// Computer-driven trains that have not left their platforms yet give up paths which touch the
/// player's `candidates`. They plan again, and so queue behind the player.
void makeWayForPlayer(const std::vector<PathType>& candidates);

/// Whether a train that set off now would run just ahead of the player: to the same station, or
/// out of the same station by the same end.
bool wouldGoBeforePlayer(const TrainController& train);

/// The train for whose sake `train` must not take a free platform yet. Nobody sets off just ahead
/// of the player, and a station's last platform goes to the player, if that needs it next, or else
/// to the train that has waited longest.
Ref<TrainController> betterClaimTo(const PlatformController& platform,
                                   const TrainController& train);

}  // namespace velmora
