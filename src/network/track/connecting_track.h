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

    /// Both run straight on along their own main tracks, past different ends.
    bool keepsClearOf(const TrackSubscription& other) const {
        return !switched && !other.switched && checkPoint != other.checkPoint;
    }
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
    /// The trains before `train` in the queue that it must wait for. With none it may pass: it is
    /// first, or second behind a train that runs straight on past the other end, as it does.
    std::vector<TrackSubscription> rivalsBefore(Ref<TrackItem> train) const;
    void moveToFront(Ref<TrackItem> train);

protected:
    void Start() override;

private:
    bool owns(Ref<TrackItem> item) const;
    void followQueue();
};

}  // namespace velmora
