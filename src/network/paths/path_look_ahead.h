#pragma once

#include "network/network_types.h"
#include "platform/base/ref.h"

namespace velmora {

class Spline;
class TrackItem;
class TrainController;

/// A driver's eye on the next item of one kind in the path. The distance is measured along the
/// path once for each item and spline, and reckoned from the distance run in between.
class PathLookAhead {
public:
    /// The distance while there is no item.
    static constexpr float kNoDistance = 15000;

    explicit PathLookAhead(TrackItemType watched) : kind(watched) {}

    Ref<TrackItem> item() const { return stored_track_item; }
    float distance() const { return dist_to_trackitem; }

    /// Once a frame. Does nothing while the train has no path.
    void update(const TrainController& train);
    void clear();

private:
    void measure(const TrainController& train);

    TrackItemType kind;
    Ref<TrackItem> stored_track_item;
    float dist_to_trackitem = kNoDistance;
    float stored_distance = 0;
    float stored_train_pos = 0;
    Ref<Spline> stored_train_track;
};

}  // namespace velmora
