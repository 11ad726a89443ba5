#include "platform/scene/engine.h"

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
