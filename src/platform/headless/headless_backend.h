#pragma once

#include "platform/scene/engine.h"

namespace velmora {

/// No window and no device: every frame takes the same time, and none is waited for.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(float frames_per_second = 60) : step(1 / frames_per_second) {}

    float waitForFrame() override {
        date += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(step));
        return step;
    }
    timing::LocalTime localTime() const override { return date; }

    /// Starts the same in every run; set it to skip days.
    timing::LocalTime date =
        std::chrono::local_days{std::chrono::year{2026} / 6 / 1} + std::chrono::hours{12};

private:
    float step;
};

}  // namespace velmora
