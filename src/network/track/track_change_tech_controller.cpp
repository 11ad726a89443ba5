/*
 * Runs one delayed routine that finds the registry and refills its list of main tracks.
 */
#include "network/track/track_change_tech_controller.h"

#include "network/track/track_manager.h"
#include "network/track/track_type.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr float kOpeningDelay = 1;

}  // namespace

void TrackChangeTechController::Start() {
    startRoutine(openNetwork());
}

Routine TrackChangeTechController::openNetwork() {
    co_await seconds(kOpeningDelay);
    trackManager = findObject("TrackManager")->component<TrackManager>();
    // The list is emptied first, so it ends up with one entry per child, in the children's order.
    trackManager->tracks.clear();
    for (const Ref<Object>& track : findObject("main Splines")->children()) {
        trackManager->tracks.push_back(track->component<TrackType>());
    }
}

}  // namespace velmora
