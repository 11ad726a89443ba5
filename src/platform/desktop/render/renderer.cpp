#include "platform/desktop/render/renderer.h"

#include "platform/desktop/gl/graphics_device.h"
#include "platform/graphics/noise_picture.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/view/dormant_view.h"
#include "platform/graphics/view/view_builder.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/services/device.h"
#include "platform/ui/ui.h"

namespace velmora {
namespace {

/// Every OpenGL ES 3.0 device has this many.
constexpr int kSmoothingSamples = 4;
/// A renderer without a GPU starts on a scene's pixels only once it is flushed, and sends the
/// triangles on this thread. Flushed every so many, its other threads draw the first while this
/// one sends the rest; flushed at each draw, the pass over every tile that each flush makes costs
/// more than the overlap gains.
constexpr int kSoftwareFlushTriangles = 6000;

void clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(std::optional<bool> widget_layer)
    : in_software(gl::drawsInSoftware()),
      layered_widgets(widget_layer.value_or(in_software)),
      meshes(screen::statistics(), in_software ? kSoftwareFlushTriangles : 0),
      billboards(screen::statistics()),
      widgets(screen::statistics()) {
    device::display().graphics_name = gl::deviceName();
    device::display().graphics_memory_mb = gl::deviceMemoryMb();
    screen::setCapture([this] {
        // A skipped frame left the framebuffer as it was, which after a swap can be anything.
        if (skipped) kept_picture->copyTo(last_framebuffer);
        return gl::readPixels(screen::size());
    });
}

Renderer::~Renderer() {
    screen::setCapture({});
}

bool Renderer::drawFrame(GLuint framebuffer, Redraw redraw) {
    // What only the scene before last drew goes with it. Content stays loaded after its scene
    // (a built-in route, say), and each trip would otherwise add the blocks that it passed.
    if (scenes::loadCount() != scene_loads) {
        scene_loads = scenes::loadCount();
        meshes.dropUnused();
        widget_layer.reset();
    }
    const std::vector<SceneView> views = buildSceneViews();
    const DrawList& list = ui::draw();
    last_framebuffer = framebuffer;
    skipped = false;
    if (redraw == Redraw::Always || !views.empty()) {
        drawWhole(framebuffer, views, list);
        shows_kept = false;
        kept_part.reset();
        return true;
    }
    const std::optional<PixelBox> changed = drawChanges(list);
    skipped = !changed && shows_kept && redraw != Redraw::Refresh;
    if (skipped) return false;
    // A framebuffer that still shows the kept picture needs only what changed; the copy of all of
    // it costs a processor that draws in software about a pass over the window.
    const bool on_top =
        changed && shows_kept && framebuffer_holds_kept && redraw != Redraw::Refresh;
    kept_part = on_top ? *changed : PixelBox{{}, screen::size()};
    kept_picture->copyTo(framebuffer, *kept_part);
    shows_kept = true;
    return true;
}

std::optional<PixelBox> Renderer::drawChanges(const DrawList& list) {
    if (!kept_picture || kept_picture->size() != screen::size()) {
        kept_picture.emplace(screen::size());
        kept_widgets.reset();
    }
    const std::optional<Rect> changed =
        kept_widgets ? changedArea(*kept_widgets, list) : Rect{{}, screen::size()};
    if (!changed) return std::nullopt;
    const auto [corner, size] = pixelsCovering(*changed, screen::size());
    glBindFramebuffer(GL_FRAMEBUFFER, kept_picture->id());
    glViewport(0, 0, screen::size().x, screen::size().y);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    clear({0, 0, 0});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    screen::statistics() = {};
    widgets.draw(list, Rect{corner, corner + size}, windowCover(list).value_or(0));
    kept_widgets = list;
    return PixelBox{corner, size};
}

void Renderer::drawWhole(GLuint framebuffer, const std::vector<SceneView>& views,
                         const DrawList& list) {
    screen::statistics() = {};
    // A panel over the whole window, as while a drive loads, leaves nothing beneath to be seen.
    const std::optional<std::uint32_t> cover = windowCover(list);
    const bool layered = layered_widgets && !cover && !views.empty();
    // Drawn first, the layer's pixels are made while the scene is sent.
    if (layered) {
        if (!widget_layer) widget_layer.emplace();
        widget_layer->update(list, widgets);
    }
    if (cover) prepareUnderCover(framebuffer, views, list);
    hiding = layered;
    drawScene(framebuffer, cover ? std::vector<SceneView>{} : views);
    hiding = false;
    meshes.sweep();

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    if (layered) return widget_layer->composite(framebuffer);
    widgets.draw(list, std::nullopt, cover.value_or(0));
}

void Renderer::drawScene(GLuint framebuffer, const std::vector<SceneView>& views) {
    const GLuint target = views.empty() ? framebuffer : prepareSmoothing(framebuffer);
    if (views.empty() || !views.front().background) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, screen::size().x, screen::size().y);
        clear({0, 0, 0});
    }
    // The filter reads the pixels around those it keeps.
    hidden_margin = target == framebuffer || !edge_filter ? 0 : EdgeFilter::kReach;
    for (const SceneView& view : views) drawView(view, target);
    if (target == framebuffer) return;
    if (edge_filter) {
        if (!hiding) return edge_filter->apply(framebuffer);
        return edge_filter->apply(framebuffer, [this] { widget_layer->hideCovered(0); });
    }
    // Samples resolve only into the very same format, which a window need not have.
    smooth_target->copyTo(resolved_target->id());
    resolved_target->copyTo(framebuffer);
}

void Renderer::makePassesFor(const SceneView& view) {
    if (!noise) noise.emplace(paintNoiseTile(), gl::Sampling{GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST});
    if (view.sky && !sky) sky.emplace(billboards, screen::statistics());
}

bool Renderer::prepareView(const SceneView& view) {
    const bool new_passes = !noise || (view.sky && !sky);
    makePassesFor(view);
    const bool new_opaque = meshes.prepare(view.opaque, view);
    return meshes.prepare(view.blended, view) || new_opaque || new_passes;
}

void Renderer::prepareUnderCover(GLuint framebuffer, const std::vector<SceneView>& views,
                                 const DrawList& list) {
    if (layered_widgets && !views.empty()) prepareLayer(framebuffer, list);
    const bool new_views =
        std::ranges::count_if(views, [this](const auto& view) { return prepareView(view); }) > 0;
    // What is switched off changes only with the scene's objects.
    std::optional<SceneView> dormant;
    if (!views.empty() && std::exchange(dormant_revision, Object::hierarchyRevision()) !=
                              Object::hierarchyRevision()) {
        dormant = dormantViewOf(views.front());
    }
    const bool new_dormant = dormant && prepareView(*dormant);
    if (new_views || new_dormant) {
        std::vector<SceneView> rehearsed = views;
        if (new_dormant) rehearsed.push_back(std::move(*dormant));
        rehearse(framebuffer, rehearsed);
    }
    // The shadow map is kept for the frames after, so it follows what settles or moves beneath
    // the cover, which the first frame uncovered would otherwise draw again whole.
    for (const SceneView& view : views) {
        if (!view.shadows) continue;
        setDepthState();
        drawShadows(*view.shadows);
    }
    // A covered frame counts only what it shows.
    screen::statistics() = {};
}

void Renderer::prepareLayer(GLuint framebuffer, const DrawList& list) {
    const bool new_layer = !widget_layer;
    if (new_layer) widget_layer.emplace();
    widget_layer->update(list, widgets);
    if (!new_layer) return;
    // Within a pixel that the scene's clear and the cover then hide.
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    widget_layer->composite(framebuffer);
    glDisable(GL_SCISSOR_TEST);
    // Into depth alone, which the next frame clears.
    widget_layer->hideCovered(0);
}

void Renderer::rehearse(GLuint framebuffer, const std::vector<SceneView>& views) {
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    rehearsing = true;
    drawScene(framebuffer, views);
    rehearsing = false;
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::drawView(const SceneView& view, GLuint framebuffer) {
    makePassesFor(view);
    lamps.update(view);
    noise->bind(kNoiseUnit);
    uniforms.upload(view, lamps.area(view.viewpoint));
    setDepthState();
    if (view.shadows) drawShadows(*view.shadows);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (view.background) {
        clear(*view.background);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // What opaque widgets will cover is not shaded.
    if (hiding) widget_layer->hideCovered(hidden_margin);
    glViewport(0, 0, view.viewpoint.size.x, view.viewpoint.size.y);
    meshes.draw(view.opaque, view);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (view.sky) sky->draw(view);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    billboards.draw(view.billboards);
    meshes.draw(view.blended, view);
    glDepthMask(GL_TRUE);
}

void Renderer::setDepthState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::drawShadows(const ShadowView& shadows) {
    if (!shadow_map || shadow_map->side() != shadows.map_side) shadow_map.emplace(shadows.map_side);
    // The map is kept for the frames after, so a rehearsal draws it whole.
    if (rehearsing) glDisable(GL_SCISSOR_TEST);
    shadow_map->draw(shadows, meshes);
    if (rehearsing) glEnable(GL_SCISSOR_TEST);
}

GLuint Renderer::prepareSmoothing(GLuint framebuffer) {
    // Several samples a pixel cost a processor that draws them most of a frame; a pass over the
    // finished picture costs it about one pass.
    if (in_software) {
        smooth_target.reset();
        resolved_target.reset();
        if (!quality::preset().smooth_edges) {
            edge_filter.reset();
            return framebuffer;
        }
        if (!edge_filter) edge_filter.emplace();
        return edge_filter->target(screen::size());
    }
    if (!smooth_target || smooth_target->size() != screen::size()) {
        resolved_target.emplace(screen::size());
        smooth_target.emplace(screen::size(), kSmoothingSamples);
    }
    return smooth_target->id();
}

}  // namespace velmora
