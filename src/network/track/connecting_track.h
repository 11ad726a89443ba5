#pragma once

#include <array>
#include <optional>
#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class Spline;
class TrackItem;

/// One entry in the queue of a connecting track.
struct TrackSubscription {
    Ref<TrackItem> train;
    /// The train runs through the connecting spline, not past it.
    bool switched = false;
    /// The end at which it comes in.
    Ref<TrackItem> checkPoint;
};

/// A short spline that joins two main tracks, with a points item on its first and on its last
/// control point. Both ends share one queue, and the points lie as its first train needs them.
class ConnectingTrack : public Component {
public:
    /// For each end, the direction on the main track that leads into the connecting spline.
    std::array<Direction, 2> directionCompatible{};
    /// For each end, whether trains that come in there turn off however the points lie.
    std::array<bool, 2> force_change{};

    VELMORA_FIELDS(ConnectingTrack, directionCompatible, force_change);

    /// Where a train comes out, and its direction on that main track.
    struct Exit {
        Ref<TrackItem> item;
        Direction direction;
    };

    Ref<Spline> spline;
    std::array<Ref<TrackItem>, 2> connectedTrackItems;
    bool switchTracks = false;
    std::vector<TrackSubscription> subscription;

    /// Whether crossing turns a train's direction relative to the splines.
    bool isSwappedDirection() const { return directionCompatible[0] == directionCompatible[1]; }
    /// 0 for the item on the first control point, 1 for the other.
    std::size_t endOf(const TrackItem& item) const;
    /// None when the points at `entry` trail for a train that runs in `direction`.
    std::optional<Exit> exitFrom(const TrackItem& entry, Direction direction) const;
    bool isSetAt(std::size_t end) const { return switchTracks || force_change.at(end); }

    void Subscribe(TrackItem& current, Ref<TrackItem> next, Ref<TrackItem> train);
    void removeSubscription(Ref<TrackItem> train, Ref<TrackItem> next);
    /// Whether `train` has reserved the way through the connecting spline.
    bool getSwitchState(Ref<TrackItem> train) const;
    /// Whether `train` may pass `checkpoint` though it does not head the queue: it runs straight
    /// on, and so does each train before it, past the other end.
    bool compareWithFirstElement(Ref<TrackItem> train, Ref<TrackItem> checkpoint) const;

protected:
    void Start() override;

private:
    bool owns(Ref<TrackItem> item) const;
    void followQueue();
};

}  // namespace velmora
