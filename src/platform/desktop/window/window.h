#pragma once

#include <memory>

#include "platform/base/math.h"

struct SDL_Window;

namespace velmora {

/// The game's resizable window, with an OpenGL ES 3.0 context that is current while it lives.
class Window {
public:
    /// Throws, with a sentence for the player, if there is no display or no such context.
    Window(glm::ivec2 size, bool fullscreen);

    /// On a dense display there are more pixels than the points that the pointer moves in.
    glm::ivec2 sizeInPixels() const;
    glm::ivec2 sizeInPoints() const;
    /// Notes the refresh rate and density of the window's display in `device::display`.
    void describeDisplay() const;
    void present();

private:
    struct VideoSystem {
        VideoSystem();
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace velmora
