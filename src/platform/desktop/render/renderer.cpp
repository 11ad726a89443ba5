#include "platform/desktop/render/renderer.h"

#include "platform/desktop/gl/graphics_device.h"
#include "platform/graphics/noise_picture.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/view/view_builder.h"
#include "platform/services/device.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int kSmoothingSamples = 4;

void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer()
    : in_software(gl::drawsInSoftware()),
      meshes(screen::statistics()),
      billboards(screen::statistics()) {
    device::display().graphics_name = gl::deviceName();
    device::display().graphics_memory_mb = gl::deviceMemoryMb();
    screen::setCapture([] { return gl::readPixels(screen::size()); });
}

Renderer::~Renderer() {
    screen::setCapture({});
}

void Renderer::drawFrame(GLuint framebuffer) {
    screen::statistics() = {};
    drawScene(framebuffer);
    meshes.sweep();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    const DrawList& list = ui::draw();
    widgets.draw(list);
    for (const DrawList::Batch& batch : list.batches) {
        screen::statistics().count(static_cast<int>(batch.index_count / 3));
    }
}

void Renderer::drawScene(GLuint framebuffer) {
    const std::vector<SceneView> views = buildSceneViews();
    if (!views.empty()) prepareSmoothing();
    const bool smooth = smooth_target && !views.empty();
    const GLuint target = smooth ? smooth_target->id() : framebuffer;
    if (views.empty() || !views.front().background) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, screen::size().x, screen::size().y);
        clear({0, 0, 0});
    }
    for (const SceneView& view : views) drawView(view, target);
    if (!smooth) return;
    // Samples resolve only into the very same format, which a window need not have.
    smooth_target->copyTo(resolved_target->id());
    resolved_target->copyTo(framebuffer);
}

void Renderer::drawView(const SceneView& view, GLuint framebuffer) {
    if (!noise) noise.emplace(paintNoiseTile(), gl::Sampling{GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST});
    if (view.sky && !sky) sky.emplace(billboards, screen::statistics());
    lamps.update(view);
    noise->bind(kNoiseUnit);
    uniforms.upload(view, lamps.area(view.viewpoint));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (view.shadows) drawShadows(*view.shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, view.viewpoint.size.x, view.viewpoint.size.y);
    if (view.background) {
        clear(*view.background);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    meshes.draw(view.opaque, view);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (view.sky) sky->draw(view);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    billboards.draw(view.billboards);
    meshes.draw(view.blended, view);
    glDepthMask(GL_TRUE);
}

void Renderer::drawShadows(const ShadowView& shadows) {
    if (!shadow_map || shadow_map->side() != shadows.map_side) shadow_map.emplace(shadows.map_side);
    shadow_map->draw(shadows, meshes);
}

void Renderer::prepareSmoothing() {
    if (in_software && !quality::preset().smooth_edges) {
        smooth_target.reset();
        resolved_target.reset();
    } else if (!smooth_target || smooth_target->size() != screen::size()) {
        resolved_target.emplace(screen::size());
        smooth_target.emplace(screen::size(), kSmoothingSamples);
    }
}

}  // namespace velmora
