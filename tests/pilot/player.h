#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "pilot/options.h"
#include "platform/headless/headless_backend.h"
#include "support/hand.h"

namespace velmora {
class OffscreenBackend;
}

namespace velmora::pilot {

/// The processor time that the calling thread has used, in milliseconds.
double threadMilliseconds();

/// A person in front of the running game: the engine, a hand on the screen, and a will of their
/// own that the game's random draws do not disturb. Whatever cannot be done throws.
class Player {
public:
    explicit Player(const Options& options);

    /// Starts the game and goes on to the main menu.
    void boot();
    /// Starts the game and leaves it at its first screen: the language picker on a new machine.
    void start();

    void runFrame();
    /// Off screen, when pictures were asked for: draws every frame from now on, or none.
    void drawEveryFrame(bool on);
    /// Called after each frame that the player runs, with its length in milliseconds and the
    /// processor time that the calling thread spent on it, which leaves out waiting for the
    /// renderer's threads or for a turn on a busy machine.
    std::function<void(double milliseconds, double thread_milliseconds)> on_frame;
    /// In real time.
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& done, float limit, std::string_view what);
    /// Until the widget is shown and the loading panel is not.
    void waitFor(std::string_view path, float limit = 30);

    static bool sees(std::string_view path) { return static_cast<bool>(test::findShown(path)); }
    /// Scrolls it into view first; throws when something covers it.
    void press(Object& widget);
    void press(std::string_view path);

    /// From 0 to `count` - 1.
    int pick(int count) { return static_cast<int>(will() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return pick(count) == 0; }

    /// Saves the next frame as `name`.png, when pictures were asked for.
    void takePicture(const std::string& name);
    /// Asked before each picture, wanted or not; one that it refuses is not taken.
    std::function<bool(const std::string& name)> on_picture;

    int seed() const { return seed_value; }

private:
    void scrollTo(Object& widget);

    std::filesystem::path shots;
    std::unique_ptr<HeadlessBackend> backend;
    Engine engine;
    std::mt19937 will;
    int seed_value;

public:
    test::Hand hand{engine};
};

}  // namespace velmora::pilot
