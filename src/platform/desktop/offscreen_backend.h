#pragma once

#include <memory>

#include "platform/base/math.h"
#include "platform/headless/headless_backend.h"

namespace velmora {

/// Stepped time as without a device, but the frames are drawn, with no display. After a drawn frame
/// `screen::capture` gives its picture. It must be used and ended on the thread that made it.
class OffscreenBackend : public HeadlessBackend {
public:
    /// Throws if the system cannot draw off screen.
    explicit OffscreenBackend(glm::ivec2 size, float frames_per_second = 60);
    ~OffscreenBackend() override;

    void draw() override;
    /// Waits until the frame is really drawn, as showing it would.
    void present() override;

    /// Switch it off to run quickly up to the moment that is to be seen.
    bool drawing = true;

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace velmora
