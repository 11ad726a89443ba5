#pragma once

#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/render/lamp_map.h"
#include "platform/desktop/render/shadow_map.h"
#include "platform/desktop/render/sky_pass.h"
#include "platform/desktop/widget_pass.h"

namespace velmora {

/// Draws whole frames: the scene's views, then the widgets. While it lives it serves
/// `screen::capture`, and its OpenGL context must stay current.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Into a framebuffer of the screen's size that has alpha and depth; it stays bound.
    void drawFrame(GLuint framebuffer);

private:
    void drawScene(GLuint framebuffer);
    void drawView(const SceneView& view, GLuint framebuffer);
    void drawShadows(const ShadowView& shadows);
    /// Makes, resizes or drops `smooth_target`, as the quality asks.
    void prepareSmoothing();

    bool in_software;
    FrameUniforms uniforms;
    MeshPass meshes;
    BillboardPass billboards;
    LampMap lamps;
    WidgetPass widgets;
    // These are made when first needed, so that a screen of widgets alone starts quickly.
    std::optional<gl::Texture> noise;
    std::optional<SkyPass> sky;
    std::optional<ShadowMap> shadow_map;
    std::optional<gl::RenderTarget> smooth_target;
    std::optional<gl::RenderTarget> resolved_target;
};

}  // namespace velmora
