#pragma once

#include "platform/base/event.h"
#include "platform/scene/timing.h"

namespace velmora {

/// What the frame loop needs of a device.
class Backend {
public:
    virtual ~Backend() = default;

    /// Waits until the next frame is due and gives the seconds since the last.
    virtual float waitForFrame() = 0;
    virtual timing::LocalTime localTime() const = 0;
    virtual void pollInput() {}
    /// Draws the picture and plays the sound of this frame.
    virtual void draw() {}
    virtual void present() {}
};

/// The frame loop. One exists at a time; its end is an orderly quit that destroys every object.
class Engine {
public:
    explicit Engine(Backend& device);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void runFrame();
    /// Runs frames until `application::quit`.
    void run();

private:
    Backend& backend;
    /// The scene loads after whose first frame the freed memory went back to the system.
    int released_loads = 0;
};

namespace application {

/// Ends the program after this frame.
void quit();
bool quitRequested();
/// Raised once at an orderly quit, while all objects still exist.
Event<>& quitting();

}  // namespace application

}  // namespace velmora
