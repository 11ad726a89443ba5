/*
 * Connects items with their main tracks and runs the work that concerns all trains. Items are
 * added and removed through a lookup from spline to track, which is built on demand from `tracks`.
 * Releasing a train clears its queue entries and its path, then asks for a refresh pass, which is
 * spread over many frames. A second routine, started with the component, tells computer-driven
 * trains whether the camera is near.
 */
#include "network/track/track_manager.h"

#include <algorithm>
#include <ranges>

#include "network/computer/ai_train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_type.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

// In seconds, as is the proximity interval below.
constexpr float kPlanningSpacing = 0.3f;
constexpr float kProximityInterval = 2;
constexpr float kActiveRange = 350;

}  // namespace

void TrackManager::Start() {
    startRoutine(watchProximity());
}

Ref<TrackType> TrackManager::trackOf(Ref<Spline> spline) const {
    if (indexed_tracks != tracks.size()) {
        track_of_spline.clear();
        // Later writes replace earlier ones, so going backwards lets the first of two tracks on
        // one spline win.
        for (const Ref<TrackType>& track : tracks | std::views::reverse) {
            track_of_spline[track->track.get()] = track;
        }
        indexed_tracks = tracks.size();
    }
    const auto found = track_of_spline.find(spline.get());
    return found == track_of_spline.end() ? nullptr : found->second;
}

void TrackManager::AddTrackItem(TrackItem& item, Ref<TrackItem> near) {
    // An item whose spline belongs to no main track is passed over without an error.
    if (const auto track = trackOf(item.connected_track)) {
        track->sortAndInsertTrackItems(item, near);
    }
}

void TrackManager::removeTrackItem(TrackItem& item, Ref<TrackItem> item_crossed) {
    const Ref<TrackType> track = trackOf(item.connected_track);
    if (track && !track->removeItem(item) && item_crossed) {
        log::error("Item tried to cross:{}", item_crossed->name());
    }
}

void TrackManager::AddTrain(TrainController& train) {
    train_list.emplace_back(train);
}

Ref<TrainController> TrackManager::playersTrain() const {
    // A new revision means that a train has become the player's, perhaps one already searched, so
    // the search starts again from the front.
    if (player_revision != TrainController::playerRevision()) {
        player_revision = TrainController::playerRevision();
        player_train = {};
        player_searched = 0;
    }
    if (player_train) return player_train;
    // The search goes on where it last stopped: after five trains without a player's, a sixth
    // costs one test at index 5.
    for (; player_searched < train_list.size(); ++player_searched) {
        if (train_list[player_searched]->isPlayer)
            return player_train = train_list[player_searched];
    }
    return {};
}

void TrackManager::unsubscribeAll(TrainController& train) {
    // As releasing the train at every listed item: only where it queued is there an entry to take
    // out, and of the rest only a signal lit without a queue falls back to Red.
    for (const Ref<TrackItem>& item : train.item->takeQueuedAt()) {
        // No `next` is given, so points release the train even if it was about to cross them.
        if (item && item->listed()) item->removeSubscription(train.item);
    }
    for (const Ref<SignalController>& signal : SignalController::takeLitWithoutQueue()) {
        if (signal && signal->object().component<TrackItem>()->listed()) signal->crossedSignal();
    }
    train.pathFinder->setNextSignalToRed(false);
    train.pathFinder->forgetPath();
    refreshAllTrains();
}

void TrackManager::refreshAllTrains() {
    // The handle of the running pass keeps two passes from overlapping.
    if (!refresh.running()) refresh = startRoutine(refreshTrains());
}

Routine TrackManager::refreshTrains() {
    // The two waits let the frame that asked for the pass finish its changes before paths are
    // checked.
    co_await nextFrame();
    co_await nextFrame();
    // By index, as trains may join while the pass waits.
    for (std::size_t i = 0; i < train_list.size(); ++i) {
        log::guarded("refreshing a path", [&] { train_list[i]->pathFinder->refreshPath(); });
        co_await nextFrame();
    }
    co_await nextFrame();
    // Planning starts only after each path has been refreshed. With 100 trains the refreshing
    // takes about 100 frames and the planning about 30 seconds.
    for (std::size_t i = 0; i < train_list.size(); ++i) {
        train_list[i]->pathFinder->planInPass();
        co_await seconds(kPlanningSpacing);
    }
}

Routine TrackManager::watchProximity() {
    for (;;) {
        co_await seconds(kProximityInterval);
        const Ref<Camera> camera = Camera::main();
        if (!camera) continue;
        // There is no wait inside this loop, so it can use iterators where the refresh pass needs
        // indices.
        for (const Ref<TrainController>& train : train_list) {
            const auto driver = train->object().component<AITrainManager>();
            if (!driver) continue;
            const float distance =
                glm::distance(train->object().position(), camera->object().position());
            // At exactly 350 neither side applies, and the driver keeps its last state.
            if (distance != kActiveRange) driver->soundActiveFunc(distance < kActiveRange);
        }
    }
}

}  // namespace velmora
