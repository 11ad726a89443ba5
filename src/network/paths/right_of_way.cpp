/*
 * Decides which train goes first where paths compete. conflictAt names the train that blocks a
 * step, passDistantTrains reorders the queues at points for a train near its signal, and the other
 * functions settle claims between the player, the computer-driven trains and scarce platforms. The
 * queues and each finder's dependantTrain are shared state, so a change of order leaves signals
 * set earlier out of date until the caller sets them again.
 */
#include "network/paths/right_of_way.h"

#include <algorithm>
#include <span>

#include "core/app/main_controller.h"
#include "network/computer/ai_train_assistant.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

/// A train this near to a signal keeps its place at the points behind it.
constexpr float kCommittedRange = 300;
/// From this near its platform the player will soon need the way to the station after it.
constexpr float kAboutToLeaveRange = 700;
// Also bounds the walk in rankOf, which would not end if trains waited for each other in a ring.
constexpr int kLowestRank = 5;

Ref<TrainController> trainAhead(const PathInfo& step, const TrainController& train) {
    const Ref<TrainController> ahead = step.item->trainBeside(step.direction);
    return ahead.get() == &train ? nullptr : ahead;
}

Ref<TrainController> playersTrain() {
    return TrackChangeTechController::trackManager->playersTrain();
}

/// 0 for the player's train, 1 for the one that it waits for, and so on up that chain.
int rankOf(const TrainController& train) {
    // If the player waits for A and A for B, they rank 0, 1 and 2, and a train outside the chain
    // 5. Without a player's train the loop does not run and the rank is 5.
    int rank = 0;
    for (auto link = playersTrain(); link && rank < kLowestRank; ++rank) {
        if (link.get() == &train) return rank;
        link = link->pathFinder->dependantTrain;
    }
    return kLowestRank;
}

bool isHeld(const TrainController& train) {
    const Ref<TrackItem> signal = train.pathFinder->getNextSignalItem();
    return signal && signal->signal()->state() == SignalState::Red;
}

/// Whether the train has reserved the points but can still stop at ease before them.
bool canWait(const TrackSubscription& entry) {
    const TrainController& train = *entry.train->getTrainController();
    Ref<TrackItem> guard;
    // Leaves in guard the last signal before the points, the place where the train would have to
    // stop.
    for (const PathInfo& step : train.pathFinder->selected_path->path) {
        if (step.item->connectingTrack() == entry.checkPoint->connectingTrack()) break;
        if (step.item->signal()) guard = step.item;
    }
    // Without such a signal the train cannot give way. At exactly 300 from it, a train not held at
    // red already counts as committed.
    return guard && (isHeld(train) || train.pathFinder->getDistanceToItem(guard) > kCommittedRange);
}

bool isOpenLineSignal(const PathInfo& step) {
    return step.item->signal() && step.item->signal()->one_way;
}

/// The path up to the first place beyond `signal` where a train stands clear of all points: a
/// signal of the open line, or the platform at the path's end.
std::span<const PathInfo> nextSection(const PathType& way, Ref<TrackItem> signal) {
    const auto start = std::ranges::find(way.path, signal, &PathInfo::item);
    const auto end = std::find_if(start + 1, way.path.end(), isOpenLineSignal);
    // Starts at the path's first step and not at the signal, so whatever lies before the signal is
    // checked as well. Of signal, points, points, open-line signal, platform it takes the first
    // four.
    return {way.path.begin(), end == way.path.end() ? end : end + 1};
}

}  // namespace

Ref<TrainController> conflictAt(const PathInfo& step, const TrainController& train) {
    // Asked before the queue, since even the first in the queue cannot run through a train that
    // stands there.
    if (const Ref<TrainController> ahead = trainAhead(step, train)) return ahead;
    if (const Ref<ConnectingTrack> points = step.item->connectingTrack()) {
        const std::vector<TrackSubscription> rivals = points->rivalsBefore(train.item);
        return rivals.empty() ? nullptr : rivals.front().train->getTrainController();
    }
    return step.item->heldAgainst(train) ? step.item->holder() : nullptr;
}

std::vector<Ref<TrainController>> passDistantTrains(const TrainController& train) {
    const TrainPathFinder& finder = *train.pathFinder;
    const Ref<TrackItem> signal = finder.getNextSignalItem();
    if (!signal || finder.getDistanceToItem(signal) > kCommittedRange) return {};

    // Both lists are filled first and the queues changed after the loop, so an early return leaves
    // the order untouched.
    std::vector<Ref<ConnectingTrack>> contested;
    std::vector<Ref<TrainController>> overtaken;
    for (const PathInfo& step : nextSection(*finder.selected_path, signal)) {
        if (step.isCrossed || !conflictAt(step, train)) continue;
        // A train beyond the section's last signal is no obstacle to running up to it.
        if (step.item != signal && isOpenLineSignal(step) && !step.item->heldAgainst(train)) break;
        const Ref<ConnectingTrack> points = step.item->connectingTrack();
        if (!points || trainAhead(step, train)) return {};
        for (const TrackSubscription& rival : points->rivalsBefore(train.item)) {
            const Ref<TrainController> other = rival.train->getTrainController();
            // A train nearer to the player in the waiting chain keeps its place. Equal ranks may
            // be passed, as two trains outside the chain both have 5.
            if (rankOf(*other) < rankOf(train) || !canWait(rival)) return {};
            overtaken.push_back(other);
        }
        contested.push_back(points);
    }
    for (const Ref<ConnectingTrack>& points : contested) points->moveToFront(train.item);
    return overtaken;
}

void makeWayForPlayer(const std::vector<PathType>& candidates) {
    TrackManager& network = *TrackChangeTechController::trackManager;
    const auto on_players_way = [&](const PathInfo& step) {
        return std::ranges::any_of(candidates,
                                   [&](const PathType& way) { return way.contains(step.item); });
    };
    for (const Ref<TrainController>& train : network.train_list) {
        const auto itinerary = train->object().component<AITrainAssistant>();
        const std::optional<PathType>& way = train->pathFinder->selected_path;
        // One shared item is enough to give up the whole path, since unsubscribeAll is called for
        // the train and not for the item.
        if (itinerary && itinerary->stationState == StationState::path_found && way &&
            std::ranges::any_of(way->path, on_players_way)) {
            network.unsubscribeAll(*train);
        }
    }
}

bool wouldGoBeforePlayer(const TrainController& train) {
    const Ref<TrainController> player = playersTrain();
    if (!player || train.isPlayer) return false;
    const TrainPathFinder& finder = *player->pathFinder;
    const std::optional<int> wanted = finder.wantedStation();
    if (!wanted || finder.getDistanceToStation() >= kAboutToLeaveRange) return false;
    if (train.target_station == *wanted) return true;

    const auto itinerary = train.object().component<AITrainAssistant>();
    // With the player 500 short of its platform at station 4 and bound for 7 next, a train at 4
    // that faces the way to 7 is held back. From 700 on it is not.
    return itinerary && itinerary->currentStation() == finder.reservedStation() &&
           MainController::routeInfo->getMapDirection(itinerary->currentStation(), *wanted)
                   .leave_Direction == train.direction;
}

Ref<TrainController> betterClaimTo(const PlatformController& platform,
                                   const TrainController& train) {
    if (train.isPlayer) return {};
    if (wouldGoBeforePlayer(train)) return playersTrain();
    const TrackManager& network = *TrackChangeTechController::trackManager;
    const auto is_last_for = [&](const TrainController& other) {
        // While two tracks are free, taking one still leaves the other train a place, so its claim
        // counts when a single one is left.
        return platform.serves(other.platformType) &&
               network.countFreeTracks(platform.station_id, other.platformType) == 1;
    };
    for (const Ref<TrainController>& other : network.train_list) {
        const TrainPathFinder& finder = *other->pathFinder;
        // The comparison is strict: 3 refusals win over 2, but equal counts give neither train a
        // claim, so two computer-driven trains cannot hold each other back here. It also keeps the
        // train from finding itself in the list.
        const bool comes_first = other->isPlayer ? finder.wantedStation() == platform.station_id
                                                 : other->target_station == platform.station_id &&
                                                       finder.refusals > train.pathFinder->refusals;
        if (comes_first && is_last_for(*other)) return other;
    }
    return {};
}

}  // namespace velmora
