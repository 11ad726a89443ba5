#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace velmora {

class Component;

namespace detail {
struct RoutineState;
}

/// What a routine waits for; made by the three functions below.
struct Wait {
    enum class Kind { frame, seconds, end_of_frame };
    Kind kind = Kind::frame;
    float duration = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const noexcept;
    void await_resume() const noexcept {}
};

inline Wait nextFrame() {
    return {};
}
/// Scaled seconds, and at least one frame.
inline Wait seconds(float duration) {
    return {Wait::Kind::seconds, duration};
}
/// After drawing, before the picture is shown.
inline Wait endOfFrame() {
    return {Wait::Kind::end_of_frame, 0};
}

/// Work that spans frames. Hand it to `Component::startRoutine`, or `co_await` it inside another
/// routine to run it as a part of that one. Take parameters by value, never write one as a
/// capturing lambda, and keep `co_await` a statement of its own.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> ended) const noexcept {
                return ended.promise().caller;
            }
            void await_resume() const noexcept {}
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : body(std::exchange(other.body, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (body) body.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        body.promise().caller = caller;
        return body;
    }
    void await_resume() const {
        if (body.promise().failure) std::rethrow_exception(body.promise().failure);
    }

private:
    friend struct detail::RoutineState;
    explicit Routine(std::coroutine_handle<promise_type> handle) : body(handle) {}

    std::coroutine_handle<promise_type> body;
};

/// Waits that many frames.
inline Routine frames(int count) {
    for (int i = 0; i < count; ++i) co_await nextFrame();
}

/// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> started)
        : state(std::move(started)) {}

    /// False once it has ended or was stopped.
    bool running() const;
    /// Whether the handle was given a routine since it was made or reset, running or not.
    bool assigned() const;
    /// A routine that stops itself runs on to its next wait.
    void stop() const;

private:
    std::weak_ptr<detail::RoutineState> state;
};

namespace detail {
RoutineHandle startRoutine(Component& owner, Routine routine);
void resumeDueRoutines();
void resumeEndOfFrameRoutines();
void dropEndedRoutines();
/// Ends every routine that the component started.
void stopRoutinesOf(Component& owner);
/// After the last object is gone: forgets every routine.
void forgetRoutines();
}  // namespace detail

}  // namespace velmora
