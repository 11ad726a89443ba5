/*
 * Answers questions about stations for the track manager: whether their platforms are ready, which
 * one suits a train, how many tracks are free and whether one more train may come. The answers
 * start from the registered platforms, mostly picked out by station id. A platform track is
 * registered as two platforms with the same ids, one for each direction, so code that counts
 * tracks has to merge or halve the entries.
 */
#include <algorithm>
#include <map>
#include <ranges>

#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "network/computer/ai_train_assistant.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

// A train holding the item comes before one that merely stands beside it. An item with no
// neighbour behind it looks forward and any other looks backward, so the items at both ends of a
// track look inwards.
Ref<TrainController> trainAt(const TrackItem& platform) {
    if (const Ref<TrainController> holder = platform.holder()) return holder;
    const bool first_on_track = !platform.neighbour(Direction::backward);
    return platform.trainBeside(first_on_track ? Direction::forward : Direction::backward);
}

/// The direction in which a computer-driven train arrives at, stands at or leaves `station_id`.
Direction directionAt(int station_id, const TrainController& train) {
    // The assistant is used without a test, so `train` must have one; `getAllTrainsInStation`
    // returns only such trains. The comparison below also relies on the order of the
    // `StationState` values.
    const StationState state = train.object().component<AITrainAssistant>()->stationState;
    const bool leaving = state == StationState::target_assigned ||
                         (state >= StationState::path_found && train.target_station != station_id);
    return leaving ? train.mapDirection.leave_Direction : train.mapDirection.reach_Direction;
}

}  // namespace

bool TrackManager::checkIfAllPlatformsInitialized() const {
    // `all_of` is true for an empty list, so without the first test the platforms would count as
    // ready before any had registered.
    return !platforms.empty() &&
           std::ranges::all_of(platforms, [](const auto& each) { return each->IsPossible; });
}

void TrackManager::calculateTargetsForAllPlatforms() {
    for (const Ref<PlatformController>& platform : platforms) platform->calculatePossibleTargets();
}

std::vector<Ref<PlatformController>> TrackManager::platformsOf(int station_id) const {
    std::vector<Ref<PlatformController>> found;
    std::ranges::copy_if(platforms, std::back_inserter(found),
                         [&](const auto& platform) { return platform->station_id == station_id; });
    return found;
}

Ref<TrackItem> TrackManager::getStation(int station_id, int destination, int platform_id) const {
    for (const Ref<PlatformController>& platform : platformsOf(station_id)) {
        // Both items of a track match the platform id; the destination picks the one that leads
        // there. The result is empty if neither does.
        if (platform->platform_id == platform_id && platform->leadsTo(destination)) {
            return platform->item();
        }
    }
    return {};
}

Ref<TrackItem> TrackManager::getStation(int station_id, int destination,
                                        PlatformType platform_type) const {
    const std::vector<Ref<PlatformController>> all = platformsOf(station_id);
    // A short train stands beside only one of the two items of its platform track.
    const auto occupied = [&](int platform_id) {
        return std::ranges::any_of(all, [&](const Ref<PlatformController>& platform) {
            return platform->platform_id == platform_id && platform->trainStanding();
        });
    };
    std::vector<Ref<TrackItem>> candidates;
    for (const Ref<PlatformController>& platform : all) {
        if (platform->serves(platform_type) && platform->leadsTo(destination) &&
            !occupied(platform->platform_id)) {
            candidates.push_back(platform->item());
        }
    }
    if (candidates.empty()) {
        log::info("No Route");
        return {};
    }
    return candidates.at(random::range(0, static_cast<int>(candidates.size())));
}

int TrackManager::countFreeTracks(int station_id, PlatformType traffic) const {
    std::map<int, bool> is_free;
    for (const Ref<PlatformController>& platform : platformsOf(station_id)) {
        // `try_emplace` sets true only at the first item of a track, and each item then narrows
        // the result. If the first item of platform 3 is free and the second has a train beside
        // it, true becomes false and the track is not counted. An item that does not serve the
        // traffic also rules out its whole track.
        is_free.try_emplace(platform->platform_id, true).first->second &=
            platform->serves(traffic) && !platform->item()->holder() && !platform->trainStanding();
    }
    return static_cast<int>(std::ranges::count(is_free | std::views::values, true));
}

std::vector<int> TrackManager::getAllPossibleTargets(int station_id, int platform_id) const {
    std::vector<int> targets;
    for (const Ref<PlatformController>& platform : platformsOf(station_id)) {
        if (platform->platform_id != platform_id) continue;
        // A station reachable from both items appears twice in the result.
        std::ranges::copy(platform->possible_targets_ids, std::back_inserter(targets));
    }
    return targets;
}

std::vector<Ref<TrainController>> TrackManager::getAllTrainsInStation(int station_id) const {
    std::vector<Ref<TrainController>> trains;
    const auto take = [&](Ref<TrainController> train) {
        // The same train can be met from both items of its track and again in the list below, so
        // it is taken once. Trains without an assistant are left out.
        if (train && train->object().component<AITrainAssistant>() &&
            std::ranges::find(trains, train) == trains.end()) {
            trains.push_back(train);
        }
    };
    for (const Ref<PlatformController>& platform : platformsOf(station_id)) {
        take(trainAt(*platform->item()));
    }
    for (const Ref<TrainController>& train : train_list) {
        const auto itinerary = train->object().component<AITrainAssistant>();
        // A train on its way here counts as well, since it will need a track even though it stands
        // at no platform yet.
        if (itinerary && itinerary->stationState >= StationState::target_assigned &&
            train->target_station == station_id) {
            take(train);
        }
    }
    return trains;
}

// True is the favourable answer: another train may set out from `from` to `target`.
bool TrackManager::checkDeadLock(int from, int target) const {
    const std::vector<Ref<TrainController>> trains = getAllTrainsInStation(target);
    // Two entries make one track, so 6 platforms and 2 trains leave 3 - 2 = 1. Signed sizes
    // matter, as trains on their way can outnumber the tracks and make the result negative.
    const auto free_tracks = std::ssize(platformsOf(target)) / 2 - std::ssize(trains);
    // With two or more free tracks the answer is yes, with none or fewer it is no; only the last
    // free track needs a closer look.
    if (free_tracks != 1) return free_tracks > 1;

    Routeinfo& map = *MainController::routeInfo;
    if (map.checkIfEndStation(target)) return true;
    const Direction arrival = map.getMapDirection(from, target).reach_Direction;
    // The last track is given only if some train there has the other direction. With two forward
    // trains on three tracks, a third arriving forward is refused, but it may come if one of them
    // runs backward. With no trains at all, as at a station with one track, `any_of` gives false.
    return std::ranges::any_of(
        trains, [&](const auto& train) { return directionAt(target, *train) != arrival; });
}

}  // namespace velmora
