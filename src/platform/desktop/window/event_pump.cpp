/*
 * Drains SDL's event queue once per call and translates each event for the input feed, the
 * application or the window. Mouse and finger positions both become shares of the window first and
 * then screen pixels counted from the bottom left, so they rely on the screen size being set
 * before the events are handled.
 */
#include "platform/desktop/window/event_pump.h"

#include <SDL.h>

#include "platform/desktop/window/window.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/scene/engine.h"

namespace velmora {
namespace {

namespace feed = input::feed;
using input::Key;

// Keys absent from this table are ignored.
constexpr std::array<std::pair<SDL_Keycode, Key>, 20> kKeys{
    {{SDLK_ESCAPE, Key::Escape}, {SDLK_a, Key::A},      {SDLK_d, Key::D},
     {SDLK_l, Key::L},           {SDLK_s, Key::S},      {SDLK_z, Key::Z},
     {SDLK_0, Key::Digit0},      {SDLK_1, Key::Digit1}, {SDLK_2, Key::Digit2},
     {SDLK_3, Key::Digit3},      {SDLK_b, Key::B},      {SDLK_g, Key::G},
     {SDLK_h, Key::H},           {SDLK_q, Key::Q},      {SDLK_UP, Key::Up},
     {SDLK_DOWN, Key::Down},     {SDLK_m, Key::M},      {SDLK_F6, Key::F6},
     {SDLK_F7, Key::F7},         {SDLK_F8, Key::F8}}};

/// From shares of the window, counted from its top left.
Vec2 toScreen(Vec2 share) {
    // On a screen of 800 by 600, the share (0.25, 0.25) becomes (200, 450).
    return Vec2(share.x, 1 - share.y) * Vec2(screen::size());
}

// SDL gives whole points, which may be larger than pixels; the half aims at a point's middle. With
// 400 points over 800 pixels, x = 100 becomes 100.5 / 400 * 800 = 201.
void moveMouse(const Window& window, int x, int y) {
    feed::mouseMove(toScreen((Vec2(x, y) + 0.5f) / Vec2(window.sizeInPoints())));
}

void pressMouse(const Window& window, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // The position goes first, so that the press or release happens where the event says.
    moveMouse(window, event.x, event.y);
    (event.state == SDL_PRESSED ? feed::mouseDown : feed::mouseUp)();
}

void pressKey(const SDL_KeyboardEvent& event) {
    const auto known =
        std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    // A held key repeats its down event; only the first one is passed on.
    if (event.repeat || known == kKeys.end()) return;
    (event.state == SDL_PRESSED ? feed::keyDown : feed::keyUp)(known->second);
}

void touch(const SDL_TouchFingerEvent& event) {
    // A touch pad reports fingers too, but is already the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits; keeping the low 31 gives an `int` that is never negative.
    const auto finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    if (event.type == SDL_FINGERUP) return feed::touchUp(finger);
    (event.type == SDL_FINGERDOWN ? feed::touchDown : feed::touchMove)(
        finger, toScreen({event.x, event.y}));
}

bool losesPicture(const SDL_WindowEvent& event) {
    constexpr std::array kLosing{SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED,
                                 SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED};
    return std::ranges::find(kLosing, event.event) != kLosing.end();
}

void handle(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return application::quit();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) feed::mouseLeave();
            if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) window.describeDisplay();
            return;
        case SDL_MOUSEMOTION: return moveMouse(window, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return pressMouse(window, event.button);
        case SDL_MOUSEWHEEL: return feed::wheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return pressKey(event.key);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return touch(event.tfinger);
        default: return;
    }
}

}  // namespace

bool pumpEvents(const Window& window) {
    SDL_PumpEvents();
    // Set before the loop, because `toScreen` scales by it.
    screen::setSize(window.sizeInPixels());
    bool lost = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once `lost` is set only the check is skipped; later events are still handled.
        lost = lost || (event.type == SDL_WINDOWEVENT && losesPicture(event.window));
        handle(window, event);
    }
    return lost;
}

}  // namespace velmora
