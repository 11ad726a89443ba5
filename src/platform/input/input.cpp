/*
 * Turns a stream of device events into input that holds still for a whole frame. The `feed`
 * functions only queue closures; `beginFrame` clears what belonged to the last frame, then runs
 * the closures in order until one returns false, which stays at the front with all behind it. The
 * queries read the resulting `state`, so their answers change only in `beginFrame` and `reset`.
 */
#include "platform/input/input.h"

#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "platform/input/input_feed.h"

namespace velmora::input {
namespace {

// Shares the touch list with real fingers, so no back end may feed this number for a finger.
constexpr int kMouseFinger = -1;

struct State {
    std::vector<Touch> touches;
    Vec2 pointer{};
    Vec2 mouse{};
    bool hovering = false;
    float wheel = 0;
    std::set<Key> pressed;
    std::set<Key> released;
    /// Each applies one event, or returns false if that has to wait for the next frame.
    std::deque<std::function<bool()>> waiting;
};

State state;

Touch* findTouch(int finger) {
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

// A finger still listed as Ended makes the new press wait until the next frame has dropped it. A
// second press of one that is down is swallowed.
bool putDown(int finger, Vec2 position) {
    if (const Touch* touch = findTouch(finger)) {
        return touch->phase != TouchPhase::Ended;
    }
    state.touches.push_back({.finger = finger, .position = position});
    return true;
}

// Moves within a frame add up: from x 10 to 14 and then to 19 gives a delta of 9.
bool move(int finger, Vec2 position) {
    Touch* touch = findTouch(finger);
    // Comes before the wait below, so a mouse with no button held, or a move to the same place,
    // does not hold up the queue.
    if (!touch || touch->phase == TouchPhase::Ended || touch->position == position) {
        return true;
    }
    if (touch->phase == TouchPhase::Began) {
        return false;
    }
    touch->delta += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
    return true;
}

bool lift(int finger) {
    Touch* touch = findTouch(finger);
    if (!touch) {
        return true;
    }
    // A touch has to be Stationary to end, so a quick tap takes two frames, and down, move and
    // lift take three.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Moved) {
        return false;
    }
    touch->phase = TouchPhase::Ended;
    return true;
}

bool primaryIs(TouchPhase phase) {
    return !state.touches.empty() && state.touches.front().phase == phase;
}

}  // namespace

std::span<const Touch> touches() {
    return state.touches;
}

bool pointerPressed() {
    return primaryIs(TouchPhase::Began);
}

bool pointerHeld() {
    return !state.touches.empty() && !pointerReleased();
}

bool pointerReleased() {
    return primaryIs(TouchPhase::Ended);
}

Vec2 pointerPosition() {
    return state.pointer;
}

std::optional<Vec2> hoverPosition() {
    return state.hovering ? std::optional(state.mouse) : std::nullopt;
}

float wheel() {
    return state.wheel;
}

bool keyPressed(Key key) {
    return state.pressed.contains(key);
}

bool keyReleased(Key key) {
    return state.released.contains(key);
}

void feed::touchDown(int finger, Vec2 position) {
    state.waiting.emplace_back([=] {
        state.hovering = false;
        return putDown(finger, position);
    });
}

void feed::touchMove(int finger, Vec2 position) {
    state.waiting.emplace_back([=] { return move(finger, position); });
}

void feed::touchUp(int finger) {
    state.waiting.emplace_back([=] { return lift(finger); });
}

void feed::mouseMove(Vec2 position) {
    state.waiting.emplace_back([=] {
        state.mouse = position;
        state.hovering = true;
        return move(kMouseFinger, position);
    });
}

void feed::mouseDown() {
    // Reads the mouse position when the event is applied, not when it is fed, so moves queued
    // earlier count.
    state.waiting.emplace_back([] { return putDown(kMouseFinger, state.mouse); });
}

void feed::mouseUp() {
    touchUp(kMouseFinger);
}

void feed::mouseLeave() {
    state.waiting.emplace_back([] {
        state.hovering = false;
        return true;
    });
}

void feed::wheel(float notches) {
    state.waiting.emplace_back([=] {
        state.wheel += notches;
        return true;
    });
}

void feed::keyDown(Key key) {
    // A repeat within the frame is not inserted and so waits for the next one instead of being
    // lost.
    state.waiting.emplace_back([=] { return state.pressed.insert(key).second; });
}

void feed::keyUp(Key key) {
    state.waiting.emplace_back([=] { return state.released.insert(key).second; });
}

void feed::beginFrame() {
    // Has to come before the queue runs, or a finger that was lifted could never go down again.
    std::erase_if(state.touches,
                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    state.wheel = 0;
    state.pressed.clear();
    state.released.clear();

    while (!state.waiting.empty() && state.waiting.front()()) {
        state.waiting.pop_front();
    }
    if (!state.touches.empty()) {
        state.pointer = state.touches.front().position;
    } else if (state.hovering) {
        state.pointer = state.mouse;
    }
}

bool feed::pending() {
    return !state.waiting.empty();
}

void feed::reset() {
    state = {};
}

}  // namespace velmora::input
