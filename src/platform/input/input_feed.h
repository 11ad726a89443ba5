#pragma once

#include "platform/input/input.h"

/// The one way into the input state, for back ends and tests alike. Events may be fed at any time;
/// they wait in order for the next frame. Positions are window pixels from the bottom left.
namespace velmora::input::feed {

void touchDown(int finger, Vec2 position);
void touchMove(int finger, Vec2 position);
void touchUp(int finger);

/// The mouse is one more finger while its button is held, and hovers otherwise.
void mouseMove(Vec2 position);
void mouseDown();
void mouseUp();
void mouseLeave();
void wheel(float notches);

void keyDown(Key key);
void keyUp(Key key);

/// Starts a frame with the waiting events. However quick a tap or slow a frame, the game sees a
/// touch go down, move and lift in frames of their own: what does not fit waits for the next.
void beginFrame();
/// Whether events are still waiting for a frame.
bool pending();

/// Forgets everything that is held or waiting.
void reset();

}  // namespace velmora::input::feed
