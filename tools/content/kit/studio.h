#pragma once

#include <mutex>

#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/picture.h"
#include "platform/scene/engine.h"

namespace velmora {

/// An engine with an empty scene, drawn off screen at the highest quality, for the pictures on
/// cards. It knows the engine's components only. There is one engine at a time, so a job that opens
/// a studio waits here until the job before it has closed its own.
class Studio {
public:
    explicit Studio(glm::ivec2 picture_size, int oversampling = 2);

    /// What the scene's main camera sees.
    Picture photograph();

private:
    std::unique_lock<std::mutex> turn;
    glm::ivec2 size;
    OffscreenBackend backend;
    Engine engine{backend};
};

}  // namespace velmora
