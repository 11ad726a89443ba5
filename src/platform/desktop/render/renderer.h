#pragma once

#include "platform/desktop/gl/render_target.h"
#include "platform/desktop/render/edge_filter.h"
#include "platform/desktop/render/lamp_map.h"
#include "platform/desktop/render/shadow_map.h"
#include "platform/desktop/render/sky_pass.h"
#include "platform/desktop/render/widget_layer.h"
#include "platform/desktop/widget_pass.h"

namespace velmora {

/// Draws whole frames: the scene's views, then the widgets. While it lives it serves
/// `screen::capture`, and its OpenGL context must stay current.
class Renderer {
public:
    /// With `widget_layer`, a frame with a scene blends over it the widgets as they are kept in a
    /// picture of their own, drawn again only where they change; without it, it draws them
    /// there each frame. By default it keeps them where the device draws in software.
    explicit Renderer(std::optional<bool> widget_layer = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    enum class Redraw {
        /// Every frame is drawn whole.
        Always,
        /// A frame of widgets alone is kept in a picture of the renderer's own, where only what
        /// changed is drawn again, and copied to the framebuffer; with no change it is skipped,
        /// and the framebuffer keeps what it had. A frame with a scene is drawn whole.
        WhenChanged,
        /// As `WhenChanged`, for a framebuffer that has lost its picture.
        Refresh,
    };

    /// Into a framebuffer of the screen's size that has alpha and depth; it stays bound. Gives
    /// whether it drew.
    bool drawFrame(GLuint framebuffer, Redraw redraw = Redraw::Always);
    /// The part of the framebuffer that the frame last drawn changed, when it was a frame of
    /// widgets alone: a window may show that part alone. None after a frame with a scene.
    std::optional<PixelBox> changedPart() const { return kept_part; }
    /// After the frame was shown: whether the framebuffer still holds it, as where only its
    /// changed part was shown, so that the next frame of widgets need copy only what it changes.
    void presented(bool framebuffer_kept) {
        framebuffer_holds_kept = framebuffer_kept && kept_part;
    }

private:
    void drawWhole(GLuint framebuffer, const std::vector<SceneView>& views, const DrawList& list);
    /// Into `kept_picture`, within the part that differs from the frame last kept there, which
    /// it gives; none where nothing differs.
    std::optional<PixelBox> drawChanges(const DrawList& list);
    void drawScene(GLuint framebuffer, const std::vector<SceneView>& views);
    void drawView(const SceneView& view, GLuint framebuffer);
    /// What a view needs before it can be drawn, under a panel that covers the window, as while
    /// a drive loads, so that the first frame it uncovers does not make all of it at once. Gives
    /// whether any of it was new.
    bool prepareView(const SceneView& view);
    /// Prepares and rehearses the views and what the scene holds switched off, where any of it is
    /// new, and the widget layer and shadow map that the frames after the cover will use.
    void prepareUnderCover(GLuint framebuffer, const std::vector<SceneView>& views,
                           const DrawList& list);
    /// Keeps the widget layer up to `list` beneath a cover, so that the first frame uncovered
    /// finds its picture made, its widgets' pictures on the device and the renderer's code for
    /// drawing into it and blending it from it built; the layer is blended once, where the cover
    /// hides it.
    void prepareLayer(GLuint framebuffer, const DrawList& list);
    /// Draws the views within a single pixel that the cover hides: the renderer builds its own
    /// code for each new state only when a draw first needs it.
    void rehearse(GLuint framebuffer, const std::vector<SceneView>& views);
    void makePassesFor(const SceneView& view);
    /// For the depth map and the opaque meshes.
    static void setDepthState();
    void drawShadows(const ShadowView& shadows);
    /// Makes, resizes or drops `smooth_target` or `edge_filter`, as the device and the quality
    /// ask, and gives the framebuffer to draw the scene into.
    GLuint prepareSmoothing(GLuint framebuffer);

    bool in_software;
    bool layered_widgets;
    bool rehearsing = false;
    /// While the scene is drawn under the widget layer: the pixels that its opaque widgets cover
    /// are laid into depth first, less those within `hidden_margin` of an edge of theirs.
    bool hiding = false;
    int hidden_margin = 0;
    /// The scene loads that the last frame saw.
    int scene_loads = 0;
    /// The scene's objects as they were when what they hold switched off was last prepared.
    std::uint64_t dormant_revision = 0;
    /// The widgets that `kept_picture` shows, absent while it shows nothing.
    std::optional<DrawList> kept_widgets;
    std::optional<gl::RenderTarget> kept_picture;
    /// Where the last frame was to be drawn, and whether it was skipped.
    GLuint last_framebuffer = 0;
    bool skipped = false;
    /// Whether that framebuffer shows `kept_picture`.
    bool shows_kept = false;
    /// What of `kept_picture` the last frame copied to the framebuffer.
    std::optional<PixelBox> kept_part;
    /// Whether the framebuffer still held `kept_picture` once it was shown.
    bool framebuffer_holds_kept = false;
    FrameUniforms uniforms;
    MeshPass meshes;
    BillboardPass billboards;
    LampMap lamps;
    WidgetPass widgets;
    /// Dropped with each new scene.
    std::optional<WidgetLayer> widget_layer;
    // These are made when first needed, so that a screen of widgets alone starts quickly.
    std::optional<gl::Texture> noise;
    std::optional<SkyPass> sky;
    std::optional<ShadowMap> shadow_map;
    std::optional<gl::RenderTarget> smooth_target;
    std::optional<gl::RenderTarget> resolved_target;
    std::optional<EdgeFilter> edge_filter;
};

}  // namespace velmora
