#include "platform/scene/engine.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/base/log.h"
#include "platform/input/input_feed.h"
#include "platform/net/web_request.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/routine.h"
#include "platform/scene/scenes.h"
#include "platform/spline/spline_follower.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

bool quit_requested = false;

/// Hands the free pages in the heap back to the system. Left there, what one scene freed stays
/// counted to the program, scattered between what lives on, and grows with every scene.
void giveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

Engine::Engine(Backend& device) : backend(device) {
    quit_requested = false;
    input::feed::reset();
    timing::detail::advance(0, backend.localTime());
}

Engine::~Engine() {
    log::guarded("quitting", application::quitting());
    Lifecycle::destroyChildren(Lifecycle::sceneRoot());
    Lifecycle::destroyChildren(Lifecycle::keptRoot());
    Lifecycle::destroyChildren(Lifecycle::dormantRoot());
    detail::forgetRoutines();
    preferences::holdWrites(false);
}

void Engine::runFrame() {
    const float elapsed = backend.waitForFrame();
    timing::detail::advance(elapsed, backend.localTime());
    backend.pollInput();
    input::feed::beginFrame();
    ui::dispatchInput();
    WebRequest::pollAll();

    Lifecycle::startNewComponents();
    SplineFollower::advanceAll();
    Lifecycle::update();
    detail::resumeDueRoutines();
    Lifecycle::lateUpdate();
    Lifecycle::destroyDue();

    log::guarded("drawing", [this] { backend.draw(); });
    detail::resumeEndOfFrameRoutines();
    backend.present();

    // By the end of a scene's first frame the scene before has let go of all it held, its copies
    // on the device included.
    if (scenes::loadCount() != released_loads) {
        released_loads = scenes::loadCount();
        giveBackFreeMemory();
    }
    scenes::detail::loadRequested();
    detail::dropEndedRoutines();
    preferences::flushAfterFrame();
}

void Engine::run() {
    while (!quit_requested) runFrame();
}

void application::quit() {
    quit_requested = true;
}

bool application::quitRequested() {
    return quit_requested;
}

Event<>& application::quitting() {
    static Event<> event;
    return event;
}

}  // namespace velmora
