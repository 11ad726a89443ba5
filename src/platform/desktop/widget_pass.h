#pragma once

#include "platform/desktop/gl/objects.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/texture_cache.h"
#include "platform/graphics/screen.h"
#include "platform/ui/draw_list.h"

namespace velmora {

/// The whole pixels that cover `area` within a window of `window` pixels: a part beyond the window
/// can be neither drawn, copied nor shown.
PixelBox pixelsCovering(const Rect& area, glm::ivec2 window);
/// The pixels that the widget pass lets a batch clipped to `clip` draw into: its scissor.
PixelBox scissorOf(const Rect& clip);

/// Blends a frame's widgets over the bound framebuffer, one draw call a batch; opaque batches of
/// one colour are drawn without blending or a texture. Counts what it sends in `statistics`. Needs
/// a current context from its creation to its end.
class WidgetPass {
public:
    explicit WidgetPass(DrawStatistics& statistics);

    /// Draws only within `only`, where it is given, and only the indices from `first` on. Within
    /// `only` it sends only the triangles that reach into it.
    void draw(const DrawList& list, const std::optional<Rect>& only = {}, std::uint32_t first = 0);

private:
    /// A draw call's part of the indices sent.
    struct Run {
        const DrawList::Batch* batch;
        Rect clip;
        std::uint32_t first;
        std::uint32_t count;
    };

    void upload(const GlyphSheet& sheet);
    /// The runs to draw, and into `sent` the indices that they draw where they are not the list's.
    void plan(const DrawList& list, const std::optional<Rect>& only, std::uint32_t first);

    DrawStatistics& statistics;
    std::vector<Run> runs;
    std::vector<std::uint32_t> sent;

    gl::Program program;
    gl::Program plain;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::Texture glyphs;
    std::uint64_t glyph_revision = 0;
    TextureCache<GL_CLAMP_TO_EDGE> pictures;
};

}  // namespace velmora
