#pragma once

#include <array>
#include <utility>
#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class ConnectingTrack;
class PlatformController;
class SignalController;
class Spline;
class TrainController;
class TrackType;
class TrainPoint;

/// A place on a main track: one end of a set of points, a speed limit, a platform or a signal, or
/// the moving head or car point of a train. Its object's spline follower says where. Trains, each
/// named by its head's item, queue for the fixed items; the first in a queue holds the item.
class TrackItem : public Component {
public:
    TrackItemType trackItemType = TrackItemType::trackchange;

    VELMORA_FIELDS(TrackItem, trackItemType);

    Ref<Spline> connected_track;
    /// A moving item rewrites this only when it takes a new place in its track's list.
    float track_position = 0;
    /// The items before and after this one on its track.
    std::array<Ref<TrackItem>, 2> adjacent_track_items;
    bool isInitialized = false;

    TrackItem() = default;
    explicit TrackItem(TrackItemType kind) : trackItemType(kind) {}

    bool is(TrackItemType kind) const { return trackItemType == kind; }
    bool isMoving() const { return is(TrackItemType::Train) || is(TrackItemType::Compartment); }

    /// Each is absent on an item of another kind.
    Ref<ConnectingTrack> connectingTrack() const { return points; }
    Ref<PlatformController> platform() const { return platform_controller; }
    Ref<SignalController> signal() const { return signal_controller; }
    /// The train of a head or car item.
    Ref<TrainController> getTrainController() const;

    Ref<TrackItem> neighbour(Direction side) const {
        return adjacent_track_items[static_cast<std::size_t>(side)];
    }
    /// The next fixed item along this track; none for an item that is on no main track.
    Ref<TrackItem> nextFixedItem(Direction direction) const {
        return fixed_beyond[static_cast<std::size_t>(direction)];
    }
    /// The train that has its head or a car between this item and the next fixed one.
    Ref<TrainController> trainBeside(Direction side) const;

    /// Queues `train`, once. For points, `next` in its path tells which way it will run.
    void subscribe(Ref<TrackItem> train, Ref<TrackItem> next = {});
    /// Whether `train` has an entry in this item's queue.
    bool queues(Ref<TrackItem> train) const;
    /// For a head: the items where its train queued since this was last taken. Some may have
    /// released it since, by a crossing.
    std::vector<Ref<TrackItem>> takeQueuedAt() { return std::exchange(queued_at, {}); }
    /// Whether a main track lists it.
    bool listed() const { return static_cast<bool>(listed_on); }
    /// Points stay reserved while `next` is their other end.
    void removeSubscription(Ref<TrackItem> train, Ref<TrackItem> next = {});
    int getSubscribedNumber() const;
    /// Absent past the end of the queue.
    Ref<TrackItem> getSubscribedItem(int id) const;
    /// The train at the front of the queue.
    Ref<TrainController> holder() const;
    bool heldAgainst(const TrainController& train) const {
        return holder() && holder().get() != &train;
    }

protected:
    void Start() override;

private:
    friend class TrackType;

    Routine joinNetwork();

    /// The main track whose list holds this item.
    Ref<TrackType> listed_on;
    /// The nearest fixed items before and after it there, kept by `TrackType`.
    std::array<Ref<TrackItem>, 2> fixed_beyond;

    /// Points keep their queue on the connecting track instead.
    std::vector<Ref<TrackItem>> subscribed;
    std::vector<Ref<TrackItem>> queued_at;
    /// The length of `queued_at` at which those that no longer queue the train are dropped.
    std::size_t prune_queued_at = 0;
    Ref<ConnectingTrack> points;
    Ref<PlatformController> platform_controller;
    Ref<SignalController> signal_controller;
    Ref<TrainPoint> train_point;
};

}  // namespace velmora
