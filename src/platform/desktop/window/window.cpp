/*
 * Opens the game's SDL window with its OpenGL ES context and puts finished frames on the screen.
 * Construction follows member order: SDL starts, the window opens, the context is made on it, and
 * then the swap interval and the partial copy are set up while that context is current.
 * Destruction runs the other way, so `SDL_Quit` comes after the context and the window are gone.
 */
#include "platform/desktop/window/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "platform/services/device.h"

namespace velmora {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};

/// Left to itself SDL would fall back on drivers that show nothing, where the game would run
/// unseen.
const char* videoDrivers() {
    // SDL tries the names in order, so under Wayland the X11 route comes first and native Wayland
    // second.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
}

SDL_Window* openWindow(glm::ivec2 size, bool fullscreen) {
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, flags);
}

}  // namespace

Window::VideoSystem::VideoSystem() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, videoDrivers());
    // The input state makes its own finger of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

Window::Window(glm::ivec2 size, bool fullscreen)
    : window(openWindow(size, fullscreen), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null too, so this one check covers both
    // failures.
    if (!context) {
        throw std::runtime_error(
            fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError()));
    }
    // A window asked for at 500 by 300 gets that as its minimum, not 640 by 360.
    SDL_SetWindowMinimumSize(window.get(), std::min(size.x, kSmallestSize.x),
                             std::min(size.y, kSmallestSize.y));
    SDL_GL_SetSwapInterval(0);
    sub_buffer = SubBufferCopy::find();
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
}

glm::ivec2 Window::sizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::sizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // At least 1 each way, so that a caller can divide by it.
    return glm::max(size, 1);
}

void Window::describeDisplay() const {
    const int display = SDL_GetWindowDisplayIndex(window.get());
    SDL_DisplayMode mode{};
    // A rate of 0 means that SDL does not know it; the value noted before then stays.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        device::display().refresh_rate = mode.refresh_rate;
    }
    float dpi = 0;
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        device::display().dpi = dpi;
    }
}

bool Window::present(const std::optional<PixelBox>& part) {
    if (part && sub_buffer) {
        sub_buffer->show(*part);
        return true;
    }
    SDL_GL_SwapWindow(window.get());
    return false;
}

}  // namespace velmora
