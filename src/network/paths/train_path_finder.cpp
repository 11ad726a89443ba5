/*
 * Plans the way of one train, with `status` saying how far planning has come. The timer and the
 * network's pass both lead to `findAllPaths`, which starts a search over several frames or, if
 * candidates are already waiting, weighs them at once. `choosePath` then reserves the chosen way
 * and appends it to `selected_path`, and a frame later `announcePath` sets the signals, tells the
 * listeners and frees the status for the next request. A refusal leaves the candidates waiting, so
 * later turns try them again without a new search.
 */
#include "network/paths/train_path_finder.h"

#include <algorithm>
#include <ranges>

#include "core/catalogue/all_asset_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "network/paths/path_selection.h"
#include "network/paths/route_search.h"
#include "network/stations/platform_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace velmora {
namespace {

constexpr float kRestAfterTurn = 4;
constexpr float kMinExtraRest = 1.1f;
constexpr float kMaxExtraRest = 2.2f;
constexpr float kRestWithoutPath = 2;
/// A half path is extended once no more than this is left of it.
constexpr std::size_t kItemsLeftToExtend = 6;

}  // namespace

void TrainPathFinder::Start() {
    startRoutine(refreshTimer());
}

// One round rests 4 s and then, if no pass asked for a turn meanwhile, another 1.1 to 2.2 s, or 2
// s without a path. A turn thus comes about every 5.1 to 6.2 s with a path. A pass that finds the
// train in its first rest sets `needs_refresh`, which skips the second rest, so the turn follows
// after about 4 s.
Routine TrainPathFinder::refreshTimer() {
    while (!Game::isInitialised) co_await nextFrame();
    for (;;) {
        // The state is still `recently_refreshed` here in the first round, and also when a pass
        // planned for this train during the second rest. Both go without a turn.
        if (refreshState != RefreshState::recently_refreshed) takeTurn();
        refreshState = RefreshState::recently_refreshed;
        co_await seconds(kRestAfterTurn);
        if (refreshState == RefreshState::recently_refreshed) {
            refreshState = RefreshState::not_refreshed;
            // A train without a path cannot rely on a pass to wake it: none runs while all stand.
            const float rest =
                selected_path ? random::range(kMinExtraRest, kMaxExtraRest) : kRestWithoutPath;
            co_await seconds(rest);
        }
        co_await nextFrame();
    }
}

void TrainPathFinder::takeTurn() {
    if (selected_path) refreshPath();
    // The test for a missing path must stay first, because the size is read through
    // `selected_path`. A superfast train asks for more way at each turn, however much it has left.
    if (!selected_path || selected_path->path.size() <= kItemsLeftToExtend ||
        trainController->trainType == TrainType::superfast) {
        findAllPaths();
    }
}

void TrainPathFinder::planInPass() {
    if (selected_path) {
        if (trainController->trainType == TrainType::superfast) findAllPaths();
    } else if (refreshState == RefreshState::not_refreshed) {
        // Planning here and marking the state makes the timer skip its own next turn. In the other
        // states the request is only noted, and the timer acts on it after its rest.
        findAllPaths();
        refreshState = RefreshState::recently_refreshed;
    } else {
        refreshState = RefreshState::needs_refresh;
    }
}

void TrainPathFinder::findAllPaths() {
    // While the status is `selected_path`, a way has been appended but not yet announced; choosing
    // again now would append a second one behind it.
    if (trainController->isReverse || trainController->target_station < 0 ||
        completion_state == PathCompletionState::full_path ||
        status == PathFinderStatus::selected_path) {
        return;
    }
    // This also catches a search that has stored its candidates and waits one last frame before
    // choosing. Without the stop it would resume after the choice below and choose once more.
    request.stop();
    if (status == PathFinderStatus::possibilities_found) {
        choosePath();
    } else {
        request = startRoutine(search());
    }
}

Routine TrainPathFinder::search() {
    status = PathFinderStatus::started;
    co_await nextFrame();
    if (trainController->isPlayer) readTripAhead();

    // A connecting track on the way to the end of a half path may have turned the direction.
    const PathInfo start = getNextStationItem()
                               ? selected_path->path.back()
                               : PathInfo{trainController->item, trainController->direction};
    // Since the candidates leave out the start item, appending one to a half path does not repeat
    // the item at the joint.
    RouteSearch route(start.item, start.direction, trainController->target_station,
                      [this](const PlatformController& platform) {
                          return !trainController->isPlayer || checkStationConditions(platform);
                      });
    for (route.step(); !route.finished(); route.step()) co_await nextFrame();

    // The candidates are copied because `route` ends with this routine, while a refused choice
    // needs them again on later turns.
    paths = route.candidates();
    status = PathFinderStatus::possibilities_found;
    co_await nextFrame();
    choosePath();
}

void TrainPathFinder::readTripAhead() {
    const GameData& trip = *Game::gameData;
    const auto target = static_cast<std::size_t>(trip.targetStationIndex);
    last_station_in_route = AllAssetManager::getLastStationIDinRouteNew(
        trip.StationList, trip.route_id, trip.targetStationIndex);
    // With 5 stops and target 4, or at a stop where the player changes, the target itself stands
    // in as the next station, and `checkStationConditions` then asks for nothing beyond it.
    // Otherwise target 2 gives stop 3. The size test also keeps `target + 1` inside the list.
    const bool ends_at_target = target + 1 == trip.StationList.size() ||
                                trip.StationList.at(target).stopState == StopState::change;
    next_station = trip.StationList.at(ends_at_target ? target : target + 1).city->stationid;
}

bool TrainPathFinder::checkStationConditions(const PlatformController& platform) const {
    const int destination = trainController->target_station;
    if (destination != last_station_in_route && !platform.leadsTo(last_station_in_route)) {
        return false;
    }
    // `leadsTo` above asks this platform alone, whereas this list joins the targets of all
    // platforms with the same two ids, so the next station may lie in either direction from the
    // track.
    const std::vector<int> onward = TrackChangeTechController::trackManager->getAllPossibleTargets(
        platform.station_id, platform.platform_id);
    return destination == next_station || std::ranges::find(onward, next_station) != onward.end();
}

void TrainPathFinder::choosePath() {
    trace(fmt::format("number of paths shortlisted:{}", paths.size()));
    PathSelection selection = selectPath(paths, *trainController);
    // Taken over before the test for a choice, so that a refused train also knows which train it
    // waits for.
    dependantTrain = selection.dependantTrain;
    if (!selection.chosen) {
        trace("route not selected");
        ++refusals;
        setNextSignalToRed(false);
        return;
    }

    const PathType& chosen = *selection.chosen;
    status = PathFinderStatus::selected_path;
    refusals = 0;
    getPermissionForPath(chosen, *trainController);
    if (!selected_path) selected_path.emplace();
    // Appends behind what is left of a half path: 6 items left and 20 chosen make 26. The new end
    // alone decides whether the whole counts as fully found.
    std::ranges::copy(chosen.path, std::back_inserter(selected_path->path));
    selected_path->isFullyFound = chosen.isFullyFound;
    // The platform is used without a test, which relies on each candidate ending at one.
    reserved_station = chosen.last()->platform()->station_id;
    completion_state =
        chosen.isFullyFound ? PathCompletionState::full_path : PathCompletionState::half_path;
    startRoutine(announcePath());
}

Routine TrainPathFinder::announcePath() {
    co_await nextFrame();
    // `forgetPath` stops only `request`, not this routine, so the path may be gone after the wait
    // or after the refresh. The status is likewise reset only if it still stands where
    // `choosePath` left it.
    log::guarded("refreshing a path", [this] { refreshPath(); });
    if (selected_path) pathFoundEvent();
    if (status == PathFinderStatus::selected_path) status = PathFinderStatus::idle;
}

// `reserved_station` is kept, so `wantedStation` goes on counting from the last reserved platform.
// The old candidates remain too, but with an idle status the next request searches afresh.
void TrainPathFinder::forgetPath() {
    request.stop();
    status = PathFinderStatus::idle;
    completion_state = PathCompletionState::no_path;
    selected_path.reset();
}

std::optional<int> TrainPathFinder::wantedStation() const {
    const GameData& trip = *Game::gameData;
    const auto ahead = trip.StationList | std::views::drop(trip.currentStationIndex) |
                       std::views::transform([](const auto& stop) { return stop.city->stationid; });
    const auto held =
        reserved_station ? std::ranges::find(ahead, *reserved_station) : ahead.begin();
    // With stations 3, 5, 8 ahead and 5 reserved, `held` points at 5 and the answer is 8. If 8 is
    // reserved, one entry is left, and if the reserved station is not ahead, none is; both give no
    // answer. With nothing reserved the count starts at 3 and gives 5.
    if (ahead.end() - held < 2) return std::nullopt;
    return held[1];
}

void TrainPathFinder::trace(std::string_view text) const {
    if (trainController->isLog) log::info("{}- {}", name(), text);
}

}  // namespace velmora
