/*
 * Keeps the distance to the next item current without walking the path each frame: measure asks
 * the path finder, and update then takes off the distance run since. A change of track leads to a
 * new measurement.
 */
#include "network/paths/path_look_ahead.h"

#include <cmath>

#include "network/paths/train_path_finder.h"
#include "network/trains/train_controller.h"

namespace velmora {

void PathLookAhead::update(const TrainController& train) {
    const std::optional<PathType>& way = train.pathFinder->selected_path;
    if (!way) return;
    if (stored_track_item && stored_train_track == train.current_track) {
        const float run = std::abs(train.current_position - stored_train_pos);
        if (!way->path.empty()) {
            dist_to_trackitem = stored_distance + (train.isReverse ? run : -run);
        } else if (!train.isReverse) {
            dist_to_trackitem = stored_distance + run;
        }
        // Measured at 400, the item is 150 away after a run of 250. After 410 the result is -10:
        // it has been passed, and the next one is looked up.
        if (dist_to_trackitem >= 0) return;
    }
    measure(train);
}

void PathLookAhead::clear() {
    // Without a stored item the next update has to measure afresh, even on the same track.
    stored_track_item = {};
    dist_to_trackitem = kNoDistance;
}

void PathLookAhead::measure(const TrainController& train) {
    stored_track_item = train.pathFinder->getNextIteminPath(kind);
    stored_distance =
        stored_track_item ? train.pathFinder->getDistanceToItem(stored_track_item) : kNoDistance;
    stored_train_pos = train.current_position;
    stored_train_track = train.current_track;
    dist_to_trackitem = stored_distance;
}

}  // namespace velmora
