/*
 * Keeps one queue of trains for both ends of a connecting spline and sets the points from the
 * entry at its front. Trains enter through Subscribe and leave through removeSubscription. Both,
 * like moveToFront, end in followQueue, so switchTracks fits the first train again after each
 * change. Start must have found the two end items before endOf and exitFrom can give a useful
 * answer.
 */
#include "network/track/connecting_track.h"

#include <algorithm>

#include "network/track/track_item.h"
#include "platform/assets/component_type.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/spline/spline.h"

namespace velmora {

VELMORA_COMPONENT(ConnectingTrack);

void ConnectingTrack::Start() {
    const auto itemAt = [this](int index) {
        // The index is padded to four digits: with three children the last control point is looked
        // up as CP0002.
        return object().findChild(fmt::format("CP{:04}", index))->component<TrackItem>();
    };
    spline = object().component<Spline>();
    connectedTrackItems = {itemAt(0), itemAt(object().childCount() - 1)};
}

std::size_t ConnectingTrack::endOf(const TrackItem& item) const {
    // Any item but the first one counts as end 1, so pass only one of the two ends.
    return connectedTrackItems[0].get() == &item ? 0 : 1;
}

std::optional<ConnectingTrack::Exit> ConnectingTrack::exitFrom(const TrackItem& entry,
                                                               Direction direction) const {
    const std::size_t end = endOf(entry);
    if (direction != directionCompatible[end]) return std::nullopt;
    // With both ends compatible with forward, a train that enters forward comes out backward. With
    // {forward, backward}, one that enters end 0 forward stays forward.
    return Exit{connectedTrackItems[1 - end],
                isSwappedDirection() ? opposite(direction) : direction};
}

void ConnectingTrack::Subscribe(TrackItem& current, Ref<TrackItem> next, Ref<TrackItem> train) {
    if (!next) {
        log::error("no next item to track changer, please check code");
        return;
    }
    // A train that is already queued keeps its place and its first entry, even when it now comes
    // with another `next`.
    if (std::ranges::find(subscription, train, &TrackSubscription::train) == subscription.end()) {
        subscription.push_back({.train = train, .switched = owns(next), .checkPoint = current});
    }
    followQueue();
}

void ConnectingTrack::removeSubscription(Ref<TrackItem> train, Ref<TrackItem> next) {
    // While `next` is an end of this track the train has yet to cross, so its entry must hold the
    // points.
    if (owns(next)) return;
    std::erase_if(subscription, [&](const auto& entry) { return entry.train == train; });
    followQueue();
}

bool ConnectingTrack::getSwitchState(Ref<TrackItem> train) const {
    const auto entry = std::ranges::find(subscription, train, &TrackSubscription::train);
    return entry != subscription.end() && entry->switched;
}

std::vector<TrackSubscription> ConnectingTrack::rivalsBefore(Ref<TrackItem> train) const {
    const auto own = std::ranges::find(subscription, train, &TrackSubscription::train);
    // Only the second train may pass the first, when both run straight past different ends.
    if (own != subscription.end() && own - subscription.begin() == 1 &&
        subscription.front().keepsClearOf(*own)) {
        return {};
    }
    // For a train that is not queued, `own` is the end, so the whole queue counts as rivals.
    return {subscription.begin(), own};
}

void ConnectingTrack::moveToFront(Ref<TrackItem> train) {
    // The partition is stable, so the other trains keep their order among themselves.
    std::ranges::stable_partition(subscription,
                                  [&](const auto& entry) { return entry.train == train; });
    followQueue();
}

bool ConnectingTrack::owns(Ref<TrackItem> item) const {
    return item && item->connectingTrack().get() == this;
}

void ConnectingTrack::followQueue() {
    // An empty queue leaves the points as the last first train had them.
    if (!subscription.empty()) switchTracks = subscription.front().switched;
}

}  // namespace velmora
