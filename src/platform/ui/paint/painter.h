#pragma once

#include <span>

#include "platform/ui/draw_list.h"
#include "platform/ui/paint/glyph_cache.h"

namespace velmora {

/// What a shape is filled with: a colour, perhaps fading into another, perhaps tinting a picture.
struct Brush {
    Color color;
    /// The colour at the far side of `fade_area`: its right, or its bottom.
    std::optional<Color> fade_to;
    bool fade_downward = false;
    Rect fade_area;
    std::shared_ptr<const Texture> picture;
    /// Where the whole picture would lie.
    Rect picture_area;
};

/// Turns shapes in window pixels into the triangles of a draw list. Curved edges are smoothed by a
/// fringe that fades out over one pixel, so the pixel shader stays a single look-up. Lives for one
/// frame.
class Painter {
public:
    Painter(DrawList& list, GlyphCache& glyphs);

    /// Nothing is drawn outside this.
    Rect clip;
    /// Multiplies the alpha of everything drawn.
    float opacity = 1;

    void box(const Rect& area, float radius, const Brush& brush);
    /// A band of `thickness` inside the edge of the box.
    void border(const Rect& area, float radius, float thickness, Color color);
    /// The soft shadow that the box casts; the part that the box hides is left out.
    void shadow(const Rect& area, float radius, float blur, Color color);
    /// Covers everything but the box, with an edge that is `softness` wide.
    void surround(const Rect& hole, float radius, float softness, Color color);
    /// Clockwise from the top, over `turn` of the full circle.
    void arc(Vec2 centre, float radius, float thickness, float turn, Color color);
    /// With round ends.
    void line(Vec2 from, Vec2 to, float thickness, Color color);
    /// Through the points, with round ends and corners, as one strip where it bends gently.
    void polyline(std::span<const Vec2> points, float thickness, Color color);
    /// `keep` crops the glyph.
    void glyph(Font font, std::uint32_t id, float pixel_size, Vec2 pen, Color color,
               const Rect& keep);

    /// Marks the start of what a later `rotate` turns.
    std::size_t mark() const { return list.vertices.size(); }
    /// Turns what was drawn since `mark` anticlockwise.
    void rotate(std::size_t mark, Vec2 centre, float degrees);

private:
    /// One of the nested rounded outlines between which a shape is spanned.
    struct Contour {
        /// Outward from the edge of the box.
        float offset;
        float alpha;
    };

    std::uint32_t addContours(const Rect& area, float radius, std::span<const Contour> contours,
                              const Brush& brush);
    DrawList::Vertex vertex(Vec2 position, float alpha, const Brush& brush) const;
    DrawList::Vertex vertex(Vec2 position, Vec2 uv, Color color) const;
    void addVertex(Vec2 position, float alpha, const Brush& brush) {
        list.vertices.push_back(vertex(position, alpha, brush));
    }
    void addVertex(Vec2 position, Vec2 uv, Color color) {
        list.vertices.push_back(vertex(position, uv, color));
    }
    void addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    /// Continues the last batch if it can, and gives the index of the next vertex.
    std::uint32_t begin(const std::shared_ptr<const Texture>& texture, bool opaque = false);

    DrawList& list;
    GlyphCache& glyphs;
};

}  // namespace velmora
