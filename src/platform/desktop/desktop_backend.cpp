#include "platform/desktop/desktop_backend.h"

#include <SDL.h>

#include <ctime>
#include <thread>

#include "platform/desktop/render/renderer.h"
#include "platform/desktop/sound/speakers.h"
#include "platform/desktop/window/event_pump.h"
#include "platform/desktop/window/window.h"
#include "platform/services/device.h"
#include "platform/services/links.h"

namespace velmora {

struct DesktopBackend::Devices {
    Devices(glm::ivec2 window_size, bool fullscreen) : window(window_size, fullscreen) {}

    Window window;
    Renderer renderer;
    Speakers speakers;
};

DesktopBackend::DesktopBackend(glm::ivec2 window_size, bool fullscreen)
    : devices(std::make_unique<Devices>(window_size, fullscreen)) {
    devices->window.describeDisplay();
    screen::setSize(devices->window.sizeInPixels());
    // SDL starts the desktop's opener directly, with the link as its one argument.
    links::setOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

DesktopBackend::~DesktopBackend() {
    links::setOpener({});
}

float DesktopBackend::waitForFrame() {
    const auto period = Clock::duration(std::chrono::seconds(1)) / device::display().refresh_rate;
    // A late frame is not made up for by hurrying the next ones.
    frame_due = std::max(frame_due + period, Clock::now());
    std::this_thread::sleep_until(frame_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(last_frame, now)).count();
}

timing::LocalTime DesktopBackend::localTime() const {
    namespace chrono = std::chrono;
    const auto now = chrono::time_point_cast<chrono::microseconds>(chrono::system_clock::now());
    const std::time_t whole_seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole_seconds, &local);
    return timing::LocalTime(now.time_since_epoch() + chrono::seconds(local.tm_gmtoff));
}

void DesktopBackend::pollInput() {
    if (pumpEvents(devices->window)) picture_lost = true;
}

void DesktopBackend::draw() {
    constexpr GLuint kWindowFramebuffer = 0;
    devices->speakers.update();
    // A frame that looks as the one shown is not drawn again, so a still menu costs next to
    // nothing; the frames themselves keep their pace.
    drawn = devices->renderer.drawFrame(kWindowFramebuffer, picture_lost
                                                                ? Renderer::Redraw::Refresh
                                                                : Renderer::Redraw::WhenChanged);
    picture_lost = false;
}

void DesktopBackend::present() {
    if (!drawn) return;
    Renderer& renderer = devices->renderer;
    renderer.presented(devices->window.present(renderer.changedPart()));
}

}  // namespace velmora
