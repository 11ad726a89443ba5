/*
 * Lists an item on its main track once the network is open, and from then on keeps the queue of
 * trains that want to pass it. Points hand their queueing to the connecting track that both ends
 * share, while other items use their own list. Each queued train also notes the item in its head's
 * queued_at, which takeQueuedAt later empties to release the train. The front of the queue decides
 * who holds the item.
 */
#include "network/track/track_item.h"

#include <algorithm>

#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/assets/component_type.h"
#include "platform/scene/object.h"
#include "platform/spline/spline_follower.h"

namespace velmora {
namespace {

/// A head's list of where it queued is looked through for what still holds it from this length.
constexpr std::size_t kQueuedAtBeforePruning = 32;

}  // namespace

VELMORA_COMPONENT(TrackItem);

void TrackItem::Start() {
    // A points item is a child of the connecting track's object, so its queue is found on the
    // parent.
    if (is(TrackItemType::trackchange)) points = object().parent()->component<ConnectingTrack>();
    platform_controller = object().component<PlatformController>();
    signal_controller = object().component<SignalController>();
    train_point = object().component<TrainPoint>();
    startRoutine(joinNetwork());
}

Routine TrackItem::joinNetwork() {
    while (!TrackChangeTechController::trackManager) co_await nextFrame();
    SplineFollower& follower = *object().component<SplineFollower>();
    // The spline and position must be set before AddTrackItem, which picks the track by the one
    // and the place in its list by the other.
    connected_track = follower.spline;
    track_position = static_cast<float>(follower.position);
    TrackChangeTechController::trackManager->AddTrackItem(*this);
    isInitialized = true;
    // A fixed item never moves again, and a network has thousands: the engine need not visit its
    // follower every frame.
    if (!isMoving()) follower.setEnabled(false);
}

Ref<TrainController> TrackItem::getTrainController() const {
    // Fixed items have no train point and so give no train.
    return train_point ? train_point->train() : nullptr;
}

Ref<TrainController> TrackItem::trainBeside(Direction side) const {
    const Ref<TrackItem> item = neighbour(side);
    return item ? item->getTrainController() : nullptr;
}

void TrackItem::subscribe(Ref<TrackItem> train, Ref<TrackItem> next) {
    if (points) {
        // For points, this item is passed along as the end at which the train comes in.
        points->Subscribe(*this, next, train);
    } else if (std::ranges::find(subscribed, train) == subscribed.end()) {
        subscribed.push_back(train);
    }
    if (!train) return;
    // The train remembers where it queued, so that releasing it need not visit the whole network.
    std::vector<Ref<TrackItem>>& list = train->queued_at;
    if (std::ranges::find(list, Ref<TrackItem>(this)) != list.end()) return;
    // After a pruning the limit is twice what is left, but at least 32. If 20 items remain, the
    // next pruning comes at 40; if 10 remain, at 32. A long list is thus not searched through at
    // every new entry.
    if (list.size() >= std::max(train->prune_queued_at, kQueuedAtBeforePruning)) {
        std::erase_if(list,
                      [&](const Ref<TrackItem>& item) { return !item || !item->queues(train); });
        train->prune_queued_at = 2 * list.size();
    }
    list.emplace_back(this);
}

// Looks in the same queue that subscribe fills, so pruning drops just the items that have released
// the train.
bool TrackItem::queues(Ref<TrackItem> train) const {
    if (points) {
        const std::vector<TrackSubscription>& queue = points->subscription;
        return std::ranges::find(queue, train, &TrackSubscription::train) != queue.end();
    }
    return std::ranges::find(subscribed, train) != subscribed.end();
}

void TrackItem::removeSubscription(Ref<TrackItem> train, Ref<TrackItem> next) {
    if (!train) return;
    if (points) {
        points->removeSubscription(train, next);
        return;
    }
    std::erase(subscribed, train);
    // The signal is told after the train has left the list, and also when the train had no entry
    // there.
    if (signal_controller) signal_controller->crossedSignal();
}

int TrackItem::getSubscribedNumber() const {
    return static_cast<int>(points ? points->subscription.size() : subscribed.size());
}

Ref<TrackItem> TrackItem::getSubscribedItem(int id) const {
    // This test comes before at(), which would throw past the end, so an empty queue simply gives
    // no item.
    if (id >= getSubscribedNumber()) return {};
    const auto place = static_cast<std::size_t>(id);
    return points ? points->subscription.at(place).train : subscribed.at(place);
}

Ref<TrainController> TrackItem::holder() const {
    const Ref<TrackItem> first = getSubscribedItem(0);
    return first ? first->getTrainController() : nullptr;
}

}  // namespace velmora
