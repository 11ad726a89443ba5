/*
 * Finds out in two stages which stations a platform leads to. Each platform first registers with
 * the track manager and asks the shared path finder for the platforms next in line. Once all have
 * done so, a second stage follows these links from platform to platform and gathers the station
 * ids that `leadsTo` looks up.
 */
#include "network/stations/platform_controller.h"

#include <algorithm>

#include "driving/game.h"
#include "network/stations/path_finder.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "platform/assets/component_type.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

// The searches of a route's platforms are spread over this many frames.
constexpr int kSearchFrames = 9;

}  // namespace

VELMORA_COMPONENT(PlatformController);

void PlatformController::Start() {
    startRoutine(findTargets());
}

Routine PlatformController::findTargets() {
    while (!Game::pathfinder || !TrackChangeTechController::trackManager) co_await nextFrame();
    // Registering before the search lets the track manager see this platform as still unready
    // during the wait; otherwise it could be missed.
    TrackChangeTechController::trackManager->platforms.emplace_back(this);
    for (int frames = random::range(1, kSearchFrames + 1); frames > 0; --frames) {
        co_await nextFrame();
    }
    possible_targets = Game::pathfinder->getAllPossibleStations(*item(), direction);
    // `IsPossible` follows the targets a frame later and must not precede them, since it releases
    // the second stage.
    co_await nextFrame();
    IsPossible = true;
}

Ref<TrackItem> PlatformController::item() const {
    return object().component<TrackItem>();
}

bool PlatformController::leadsTo(int station) const {
    return std::ranges::find(possible_targets_ids, station) != possible_targets_ids.end();
}

Ref<TrainController> PlatformController::trainStanding(Ref<TrainController> except) const {
    for (const Direction side : {Direction::forward, Direction::backward}) {
        // `except` lets a train ask about its own platform without finding itself.
        const Ref<TrainController> train = item()->trainBeside(side);
        if (train && train != except) return train;
    }
    return {};
}

void PlatformController::calculatePossibleTargets() {
    std::vector<const PlatformController*> expanded;
    addTargetsOf(*this, expanded);
}

void PlatformController::addTargetsOf(const PlatformController& platform,
                                      std::vector<const PlatformController*>& expanded) {
    // Platforms can lead back to each other, as A to B to A; without this test the recursion would
    // not end.
    if (std::ranges::find(expanded, &platform) != expanded.end()) return;
    expanded.push_back(&platform);
    for (const Ref<PlatformController>& target : platform.possible_targets) {
        if (!leadsTo(target->station_id)) possible_targets_ids.push_back(target->station_id);
        // A target is followed even if its station is already listed, because another platform of
        // the same station may lead elsewhere.
        addTargetsOf(*target, expanded);
    }
}

}  // namespace velmora
