/*
 * Weighs the candidate paths of one train and reserves the way picked. selectPath drops unsuitable
 * candidates, scores the rest against the reservations and standing trains of the moment, and
 * keeps the best one together with the train that stands in the way. Reserving is a separate step,
 * getPermissionForPath, so a choice alone puts the train in no queue.
 */
#include "network/paths/path_selection.h"

#include <algorithm>

#include "network/paths/right_of_way.h"
#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"

namespace velmora {
namespace {

/// The score of a usable candidate. Lower is better, member by member.
struct PathDetails {
    int max_subscriptions = 0;
    int track_changes = 0;
    int total_subscription = 0;

    // Compares the members in the order of their declaration, so moving one changes which path
    // wins: 1, 3, 9 beats 2, 0, 0.
    auto operator<=>(const PathDetails&) const = default;
};

auto wrongWaySignals(const PathType& way) {
    return std::ranges::count_if(way.path, [](const PathInfo& step) {
        const Ref<SignalController> signal = step.item->signal();
        return signal && signal->one_way && signal->direction != step.direction;
    });
}

void dropUnsuitable(std::vector<PathType>& candidates, PlatformType traffic) {
    std::erase_if(candidates, [&](const PathType& way) {
        return way.isFullyFound && !way.last()->platform()->serves(traffic);
    });
    // On an empty list min_element below would give end, which must not be dereferenced.
    if (candidates.empty()) return;
    // A train on the wrong line would hold up the oncoming ones for a whole leg.
    const auto fewest = wrongWaySignals(*std::ranges::min_element(candidates, {}, wrongWaySignals));
    std::erase_if(candidates, [&](const PathType& way) { return wrongWaySignals(way) > fewest; });
}

/// None for a candidate with a platform that is taken.
std::optional<PathDetails> score(const PathType& way, TrainController& train,
                                 PathSelection& selection) {
    PathDetails details;
    Ref<ConnectingTrack> previous_points;
    for (const PathInfo& step : way.path) {
        const TrackItem& item = *step.item;
        const Ref<TrainController> holder = item.holder();
        if (item.platform()) {
            Ref<TrainController> blocker = holder ? holder : item.platform()->trainStanding(train);
            // Claims of other trains count at the end of the path alone; a platform run through on
            // the way need just be free.
            if (!blocker && step.item == way.last())
                blocker = betterClaimTo(*item.platform(), train);
            if (blocker) {
                selection.dependantTrain = blocker;
                return std::nullopt;
            }
        } else if (holder) {
            details.max_subscriptions =
                std::max(details.max_subscriptions, item.getSubscribedNumber());
            ++details.total_subscription;
            selection.dependantTrain = holder;
        }
        // The two points items of a connecting track follow each other, so the second matches the
        // first and the pair counts once.
        if (previous_points && item.connectingTrack() == previous_points) ++details.track_changes;
        previous_points = item.connectingTrack();
    }
    return details;
}

}  // namespace

PathSelection selectPath(std::vector<PathType> candidates, TrainController& train) {
    dropUnsuitable(candidates, train.platformType);
    // Has to come before the scoring, so that reservations given up here no longer count against
    // the player.
    if (train.isPlayer) makeWayForPlayer(candidates);
    PathSelection selection;
    std::optional<PathDetails> best;
    for (const PathType& candidate : candidates) {
        const std::optional<PathDetails> details = score(candidate, train, selection);
        // On equal scores the earlier candidate stays.
        if (details && (!best || *details < *best)) {
            best = details;
            selection.chosen = candidate;
        }
    }
    // score also notes trains met on candidates that lose. With no queue on the best path, none of
    // them is worth waiting for.
    if (best && best->max_subscriptions == 0) selection.dependantTrain = {};
    return selection;
}

void getPermissionForPath(const PathType& way, TrainController& train) {
    if (const Ref<TrackItem> first = way.first(TrackItemType::Signal)) {
        first->signal()->changeSignalState(SignalState::Red);
    }
    for (const PathInfo& step : way.path) {
        if (step.item->is(TrackItemType::speedlimit)) continue;
        step.item->subscribe(train.item, way.after(step.item));
    }
}

}  // namespace velmora
