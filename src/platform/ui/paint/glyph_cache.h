#pragma once

#include <unordered_map>

#include "platform/ui/draw_list.h"
#include "platform/ui/type/font.h"

namespace velmora {

/// Keeps each glyph on one sheet at the very pixel size at which it is shown, so that text is
/// sharp in any window. Lives for the run.
class GlyphCache {
public:
    struct Placed {
        /// Whole window pixels.
        Rect area;
        Vec2 uv_top_left{};
        Vec2 uv_bottom_right{};
    };

    GlyphCache();

    /// Where to draw a glyph whose pen stands at `pen`; an empty area if the sheet is full.
    Placed place(Font font, std::uint32_t glyph, float pixel_size, Vec2 pen);

    /// Whether a glyph has found no room since the last `clear`.
    bool full() const { return overflowed; }
    void clear();

    const GlyphSheet& sheet() const { return glyph_sheet; }
    /// A place on the sheet that is fully covered.
    Vec2 solidUv() const;

private:
    Placed add(const GlyphBitmap& bitmap);

    GlyphSheet glyph_sheet;
    std::unordered_map<std::uint64_t, Placed> known;
    /// The sheet is filled in shelves, left to right and top to bottom.
    glm::ivec2 cursor{};
    bool overflowed = false;
};

}  // namespace velmora
