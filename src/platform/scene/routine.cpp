#include "platform/scene/routine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/timing.h"

namespace velmora {

/// A started routine. Stopping only marks it; its frame is freed between frames, so a routine may
/// stop itself or lose its owner while it runs. While it waits, it is filed under what it waits
/// for, so that a frame visits only the routines that are due.
struct detail::RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineState(Component& component, Routine started, std::uint64_t order)
        : routine(std::move(started)), resume_at(routine->body), owner(component), serial(order) {}

    bool live() const { return !stopped; }
    void step();
    /// Marks it stopped, unlinks it from its owner and hands its frame to be freed.
    void stop();
    void linkTo(Component& component);

    std::optional<Routine> routine;
    std::coroutine_handle<> resume_at;
    Ref<Component> owner;
    /// The order of starting, which is the order of resuming.
    std::uint64_t serial;
    bool stopped = false;
    /// In one of the lists of waiting routines.
    bool filed = false;
    Wait::Kind waiting = Wait::Kind::frame;
    std::uint64_t waiting_since = 0;
    double due_time = 0;
    // The owner's routines, linked so that stopping them all touches no other.
    RoutineState* previous = nullptr;
    RoutineState* next = nullptr;
};

namespace {

using State = std::shared_ptr<detail::RoutineState>;

// Frame times are floats: without this a wait of a whole number of frames could take one more.
constexpr double kClockSlack = 1e-5;
/// Stopped routines left in the queue of timed waits before it is swept.
constexpr std::size_t kSweepAfter = 64;

struct TimedWait {
    double due_time;
    State state;
};

/// For a heap whose top is the earliest.
bool later(const TimedWait& a, const TimedWait& b) {
    return a.due_time != b.due_time ? a.due_time > b.due_time : a.state->serial > b.state->serial;
}

std::uint64_t starts = 0;
std::vector<State> frame_waits;
std::vector<TimedWait> timed_waits;
std::size_t stopped_timed_waits = 0;
std::vector<State> end_of_frame_waits;
/// Stopped routines whose frames are freed at the end of the frame.
std::vector<State> dropped;
/// Reused by the passes, which never nest.
std::vector<State> resuming;
std::vector<TimedWait> held;
detail::RoutineState* stepping = nullptr;

void file(State state) {
    state->filed = true;
    switch (state->waiting) {
        case Wait::Kind::frame: frame_waits.push_back(std::move(state)); break;
        case Wait::Kind::seconds:
            timed_waits.push_back({state->due_time, std::move(state)});
            std::ranges::push_heap(timed_waits, later);
            break;
        case Wait::Kind::end_of_frame: end_of_frame_waits.push_back(std::move(state)); break;
    }
}

/// Steps `resuming` in the order of starting, and empties it.
void resumeInOrder() {
    std::ranges::sort(resuming, {}, [](const State& state) { return state->serial; });
    for (const State& state : resuming) {
        state->filed = false;
        if (state->live()) state->step();
    }
    resuming.clear();
}

void collectDueFrameWaits(std::uint64_t frame) {
    std::erase_if(frame_waits, [frame](State& state) {
        if (!state->live()) {
            state->filed = false;
            return true;
        }
        if (state->waiting_since == frame) return false;
        resuming.push_back(std::move(state));
        return true;
    });
}

void collectDueTimedWaits(std::uint64_t frame, double now) {
    while (!timed_waits.empty() && timed_waits.front().due_time <= now) {
        std::ranges::pop_heap(timed_waits, later);
        TimedWait wait = std::move(timed_waits.back());
        timed_waits.pop_back();
        if (!wait.state->live()) {
            wait.state->filed = false;
            --stopped_timed_waits;
        } else if (wait.state->waiting_since == frame) {
            // At least one frame, even for no time at all.
            held.push_back(std::move(wait));
        } else {
            resuming.push_back(std::move(wait.state));
        }
    }
    for (TimedWait& wait : held) {
        timed_waits.push_back(std::move(wait));
        std::ranges::push_heap(timed_waits, later);
    }
    held.clear();
}

void sweepTimedWaits() {
    if (stopped_timed_waits < kSweepAfter || stopped_timed_waits * 2 < timed_waits.size()) return;
    std::erase_if(timed_waits, [](const TimedWait& wait) {
        if (wait.state->live()) return false;
        wait.state->filed = false;
        return true;
    });
    std::ranges::make_heap(timed_waits, later);
    stopped_timed_waits = 0;
}

}  // namespace

void detail::RoutineState::step() {
    RoutineState* const outer = std::exchange(stepping, this);
    resume_at.resume();
    stepping = outer;
    if (!routine->body.done()) {
        if (live()) file(shared_from_this());
        return;
    }

    stop();
    try {
        routine->await_resume();
    } catch (const std::exception& failure) {
        log::error("{}, routine: {}", owner ? owner->describe() : "", failure.what());
    }
}

void detail::RoutineState::linkTo(Component& component) {
    next = std::exchange(component.first_routine, this);
    if (next) next->previous = this;
}

void detail::RoutineState::stop() {
    if (std::exchange(stopped, true)) return;
    if (previous) {
        previous->next = next;
    } else if (owner) {
        owner->first_routine = next;
    }
    if (next) next->previous = previous;
    previous = next = nullptr;
    if (filed && waiting == Wait::Kind::seconds) ++stopped_timed_waits;
    dropped.push_back(shared_from_this());
}

void detail::stopRoutinesOf(Component& component) {
    while (component.first_routine) component.first_routine->stop();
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
    if (const auto running = state.lock()) running->stop();
}

RoutineHandle detail::startRoutine(Component& owner, Routine routine) {
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine), starts++);
    state->linkTo(owner);
    state->step();
    return RoutineHandle(state);
}

void detail::resumeDueRoutines() {
    collectDueFrameWaits(timing::frame());
    collectDueTimedWaits(timing::frame(), timing::detail::exactNow());
    sweepTimedWaits();
    resumeInOrder();
}

void detail::resumeEndOfFrameRoutines() {
    std::swap(resuming, end_of_frame_waits);
    resumeInOrder();
}

void detail::dropEndedRoutines() {
    // Freeing a frame runs the destructors of its locals, which may stop other routines.
    while (!dropped.empty()) {
        std::vector<State> ended = std::exchange(dropped, {});
        std::ranges::sort(ended, {}, [](const State& state) { return state->serial; });
        for (const State& state : ended) state->routine.reset();
    }
}

void detail::forgetRoutines() {
    dropEndedRoutines();
    std::erase_if(frame_waits, [](const State& state) { return !state->live(); });
    std::erase_if(end_of_frame_waits, [](const State& state) { return !state->live(); });
    std::erase_if(timed_waits, [](const TimedWait& wait) { return !wait.state->live(); });
    std::ranges::make_heap(timed_waits, later);
    stopped_timed_waits = 0;
}

}  // namespace velmora
