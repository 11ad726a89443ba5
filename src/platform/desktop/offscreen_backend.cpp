/*
 * Draws each frame into a target of its own in place of a window, making the target at the first
 * drawn frame and again whenever the screen size changes.
 */
#include "platform/desktop/offscreen_backend.h"

#include "platform/desktop/gl/surfaceless_context.h"
#include "platform/desktop/render/renderer.h"

namespace velmora {

// Members end in reverse order, so the context outlives the OpenGL objects of the renderer and the
// target.
struct OffscreenBackend::Device {
    gl::SurfacelessContext context;
    Renderer renderer;
    std::optional<gl::RenderTarget> target;
};

OffscreenBackend::OffscreenBackend(glm::ivec2 size, float frames_per_second)
    : HeadlessBackend(frames_per_second), device(std::make_unique<Device>()) {
    screen::setSize(size);
}

OffscreenBackend::~OffscreenBackend() = default;

void OffscreenBackend::draw() {
    if (!drawing) return;
    std::optional<gl::RenderTarget>& target = device->target;
    if (!target || target->size() != screen::size()) target.emplace(screen::size());
    device->renderer.drawFrame(target->id());
}

void OffscreenBackend::present() {
    if (drawing) glFinish();
}

}  // namespace velmora
