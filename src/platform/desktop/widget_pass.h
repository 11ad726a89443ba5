#pragma once

#include "platform/desktop/gl/objects.h"
#include "platform/desktop/gl/program.h"
#include "platform/desktop/texture_cache.h"
#include "platform/ui/draw_list.h"

namespace velmora {

/// Blends a frame's widgets over the bound framebuffer, one draw call a batch; opaque batches of
/// one colour are drawn without blending or a texture. Needs a current
/// context from its creation to its end.
class WidgetPass {
public:
    WidgetPass();

    /// Draws only within `only`, where it is given, and only the indices from `first` on.
    void draw(const DrawList& list, const std::optional<Rect>& only = {}, std::uint32_t first = 0);

private:
    void upload(const GlyphSheet& sheet);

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
