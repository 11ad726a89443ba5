#include "platform/scene/routine.h"

#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/timing.h"

namespace velmora {

/// A started routine. Stopping only marks it; its frame is freed between frames, so a routine may
/// stop itself or lose its owner while it runs.
struct detail::RoutineState {
    RoutineState(Component& component, Routine started)
        : routine(std::move(started)),
          resume_at(routine.body),
          owner(component),
          epoch(component.routine_epoch) {}

    bool live() const { return !ended && owner && owner->routine_epoch == epoch; }
    bool due() const;
    void step();

    Routine routine;
    std::coroutine_handle<> resume_at;
    Ref<Component> owner;
    std::uint32_t epoch;
    bool ended = false;
    Wait::Kind waiting = Wait::Kind::frame;
    std::uint64_t waiting_since = 0;
    double due_time = 0;
};

namespace {

// Frame times are floats: without this a wait of a whole number of frames could take one more.
constexpr double kClockSlack = 1e-5;

std::vector<std::shared_ptr<detail::RoutineState>> routines;
detail::RoutineState* stepping = nullptr;

template <class Predicate>
void resumeEach(Predicate is_due) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        detail::RoutineState& state = *routines[i];
        if (is_due(state) && state.live()) state.step();
    }
}

}  // namespace

bool detail::RoutineState::due() const {
    if (waiting_since == timing::frame()) return false;
    switch (waiting) {
        case Wait::Kind::frame: return true;
        case Wait::Kind::seconds: return timing::detail::exactNow() >= due_time;
        case Wait::Kind::end_of_frame: return false;
    }
    return false;
}

void detail::RoutineState::step() {
    RoutineState* const outer = std::exchange(stepping, this);
    resume_at.resume();
    stepping = outer;
    if (!routine.body.done()) return;

    ended = true;
    try {
        routine.await_resume();
    } catch (const std::exception& failure) {
        log::error("{}, routine: {}", owner ? owner->describe() : "", failure.what());
    }
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const noexcept {
    const double now = timing::detail::exactNow();
    stepping->resume_at = waiting;
    stepping->waiting = kind;
    stepping->waiting_since = timing::frame();
    stepping->due_time = now + duration - kClockSlack;
}

bool RoutineHandle::running() const {
    const auto started = state.lock();
    return started && started->live();
}

bool RoutineHandle::assigned() const {
    const std::weak_ptr<detail::RoutineState> none;
    return state.owner_before(none) || none.owner_before(state);
}

void RoutineHandle::stop() const {
    if (const auto started = state.lock()) started->ended = true;
}

RoutineHandle detail::startRoutine(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    routines.push_back(state);
    state->step();
    return RoutineHandle(state);
}

void detail::resumeDueRoutines() {
    resumeEach([](const RoutineState& state) { return state.due(); });
}

void detail::resumeEndOfFrameRoutines() {
    resumeEach([](const RoutineState& state) { return state.waiting == Wait::Kind::end_of_frame; });
}

void detail::dropEndedRoutines() {
    std::erase_if(routines, [](const auto& state) { return !state->live(); });
}

}  // namespace velmora
