#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/scene/engine.h"

namespace velmora {

/// A window, the sound card and the wall clock: what the player's game runs on.
class DesktopBackend : public Backend {
public:
    /// Throws, with a sentence for the player, if it cannot show a picture. With no sound card it
    /// is silent.
    DesktopBackend(glm::ivec2 window_size, bool fullscreen);
    ~DesktopBackend() override;

    float waitForFrame() override;
    timing::LocalTime localTime() const override;
    void pollInput() override;
    void draw() override;
    void present() override;

private:
    using Clock = std::chrono::steady_clock;
    struct Devices;

    std::unique_ptr<Devices> devices;
    Clock::time_point last_frame = Clock::now();
    Clock::time_point frame_due = last_frame;
    /// Whether the window must be drawn whole again, as when it was uncovered or resized.
    bool picture_lost = true;
    bool drawn = false;
};

}  // namespace velmora
