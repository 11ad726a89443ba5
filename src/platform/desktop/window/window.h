#pragma once

#include <memory>
#include <optional>

#include "platform/base/math.h"
#include "platform/desktop/window/sub_buffer.h"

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
    /// Shows the frame drawn. Given a part, it shows only that part where the window can, and
    /// gives whether the back buffer still holds the frame; otherwise it swaps, after which the
    /// back buffer holds nothing known.
    bool present(const std::optional<PixelBox>& part);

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
    std::optional<SubBufferCopy> sub_buffer;
};

}  // namespace velmora
