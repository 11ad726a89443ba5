/*
 * Keeps a train's chosen path and the signals along it up to date while it runs. refreshPath first
 * settles the order at contested points and then sets the signals as far as the first conflict.
 * The crossing methods mark or remove passed items, and a removal calls for a refresh of the
 * trains. The lookups answer from what is left in selected_path, so they rely on that upkeep.
 */
#include <algorithm>

#include "network/paths/right_of_way.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/spline/spline.h"

namespace velmora {

void TrainPathFinder::refreshPath() {
    if (!selected_path) {
        setNextSignalToRed(false);
        return;
    }
    // The overtaken trains have lost their place at the points, so their signals are worked out
    // anew before this train's own.
    for (const Ref<TrainController>& overtaken : passDistantTrains(*trainController)) {
        overtaken->pathFinder->setSignals();
    }
    setSignals();
}

void TrainPathFinder::setSignals() {
    // If the loop below collects no signal, the next one stays at this Red.
    setNextSignalToRed(true);
    std::vector<Ref<SignalController>> signals;
    Ref<TrainController> conflict;
    for (const PathInfo& step : selected_path->path) {
        // Whoever follows this train over points that its head has passed is not in its way.
        if (step.isCrossed) continue;
        conflict = conflictAt(step, *trainController);
        // A signal with a train just beyond it can itself be run up to.
        if (step.item->signal() && !step.item->heldAgainst(*trainController)) {
            signals.push_back(step.item->signal());
        }
        if (conflict) break;
    }
    dependantTrain = conflict;
    trace(conflict ? "Refresh: Wait for " + conflict->name() : "Refresh: Full Free/all green");

    // Counting back from the last signal, each shows one aspect better than the one after it.
    int aspect = static_cast<int>(conflict ? SignalState::Red : SignalState::Yellow);
    // With three signals and a conflict beyond the third they show, from the last one back, Red,
    // Yellow, Green. With no conflict they show Yellow, Green, Green.
    for (auto signal = signals.rbegin(); signal != signals.rend(); ++signal) {
        (*signal)->changeSignalState(static_cast<SignalState>(aspect), name());
        aspect = std::min(aspect + 1, static_cast<int>(SignalState::Green));
    }
}

void TrainPathFinder::setNextSignalToRed(bool isSelected) {
    if (isSelected != selected_path.has_value()) return;
    const Ref<TrackItem> next = isSelected
                                    ? getNextSignalItem()
                                    : trainController->track_item[slotOf(TrackItemType::Signal)];
    if (next) next->signal()->changeSignalState(SignalState::Red, name());
}

void TrainPathFinder::track_item_crossed(TrackItem& item, bool by_car) {
    // Whatever was being planned started from a place that the train has now left.
    request.stop();
    status = PathFinderStatus::idle;

    if (selected_path && selected_path->contains(item)) {
        trackItemCrossedInPath(item);
        // Has to be asked while the reservation still stands, as removeSubscription below takes it
        // away.
        if (!item.connectingTrack() && item.heldAgainst(*trainController)) {
            log::warning("train{}not the first to subscribe, yet crossed first  item_name:{}",
                         name(), item.name());
        }
        // The successor must be read before the erase: once the item is out of the path, after
        // would give null.
        item.removeSubscription(trainController->item, selected_path->after(item));
        std::erase_if(selected_path->path,
                      [&](const PathInfo& step) { return step.item.get() == &item; });
        TrackChangeTechController::trackManager->refreshAllTrains();
    }
    if (!by_car) trackItemCrossed(item);
}

// Marks points that the head has passed but leaves them in the path and reserved, as the cars may
// still stand on them. setSignals and getDistanceToItem skip them from then on.
void TrainPathFinder::itemCrossed(TrackItem& item) {
    if (selected_path) {
        for (PathInfo& step : selected_path->path) step.isCrossed |= step.item.get() == &item;
    }
    trackItemCrossed(item);
}

Ref<TrackItem> TrainPathFinder::getNextSignalItem() const {
    return selected_path ? selected_path->first(TrackItemType::Signal) : nullptr;
}

Ref<TrackItem> TrainPathFinder::getNextSpeedLimitItem() const {
    return selected_path ? selected_path->first(TrackItemType::speedlimit) : nullptr;
}

Ref<TrackItem> TrainPathFinder::getNextStationItem() const {
    return selected_path ? selected_path->last() : nullptr;
}

Ref<TrackItem> TrainPathFinder::getNextTrackChangeItem() const {
    if (!selected_path) return {};
    const TrainController& head = *trainController;
    for (const PathInfo& step : selected_path->path) {
        const TrackItem& item = *step.item;
        // Running backward from 100, points at 80 give -20 times -1, which is 20, so they lie
        // ahead. Points at 120 give -20 and are passed over.
        if (!step.isCrossed && item.connectingTrack() &&
            item.connected_track == head.current_track &&
            (item.track_position - head.current_position) * signOf(head.direction) > 0 &&
            item.connectingTrack()->getSwitchState(head.item)) {
            return step.item;
        }
    }
    return {};
}

Ref<TrackItem> TrainPathFinder::getNextIteminPath(TrackItemType kind) const {
    switch (kind) {
        case TrackItemType::trackchange: return getNextTrackChangeItem();
        case TrackItemType::speedlimit: return getNextSpeedLimitItem();
        case TrackItemType::station: return getNextStationItem();
        case TrackItemType::Signal: return getNextSignalItem();
        default: return {};
    }
}

// Adds the gap between positions on one spline, and the length of a connecting track where the
// path changes splines. From 100 to points at 250, over 40 of connecting track, then from 300 to a
// platform at 600 makes 150 + 40 + 300 = 490. Gives 0 without a path, and for an item that is
// crossed or not in the path.
float TrainPathFinder::getDistanceToItem(Ref<TrackItem> item) const {
    if (!selected_path) return 0;
    const TrainController& head = *trainController;
    Ref<Spline> track = head.current_track;
    float position = head.current_position;
    float distance = 0;
    for (const PathInfo& step : selected_path->path) {
        if (step.isCrossed) continue;
        const TrackItem& next = *step.item;
        if (next.connected_track == track) {
            distance += std::abs(next.track_position - position);
        } else if (const Ref<ConnectingTrack> points = next.connectingTrack()) {
            // Once the head is on the connecting track, just the rest of it counts.
            distance +=
                points == head.connectingTrack ? head.distanceToExit() : points->spline->length();
        }
        if (step.item == item) return distance;
        track = next.connected_track;
        position = next.track_position;
    }
    return 0;
}

}  // namespace velmora
