#pragma once

#include <optional>
#include <span>

#include "platform/base/math.h"

/// What the player does in the current frame. Positions are window pixels from the bottom left.
namespace velmora::input {

enum class Key {
    Escape,
    A,
    D,
    L,
    S,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    B,
    G,
    H,
    Q,
    Up,
    Down,
    M,
    F6,
    F7,
    F8
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its button held. It is listed from the frame in which
/// it goes down to the frame in which it is lifted; those are never the same frame.
struct Touch {
    int finger = 0;
    Vec2 position{};
    /// The movement since the previous frame.
    Vec2 delta{};
    TouchPhase phase = TouchPhase::Began;
};

/// In the order in which they went down.
std::span<const Touch> touches();

/// The primary pointer is the first of the touches.
bool pointerPressed();
bool pointerHeld();
bool pointerReleased();
/// Where the primary pointer is, or was last; follows the mouse while nothing is held.
Vec2 pointerPosition();
/// Where the mouse is; nothing while it is outside the window or fingers are in use.
std::optional<Vec2> hoverPosition();

/// Notches turned in this frame, positive away from the player.
float wheel();

bool keyPressed(Key key);
bool keyReleased(Key key);

}  // namespace velmora::input
