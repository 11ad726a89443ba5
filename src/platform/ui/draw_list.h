#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/rect.h"

namespace velmora {

struct Texture;

/// One-channel coverage of the glyphs in use, rows from the top; `pixels` ends with the last row in
/// use. Its first texels are solid, for plain shapes. `revision` changes whenever the pixels do.
struct GlyphSheet {
    int side = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t revision = 0;
};

/// The widgets of one frame as blended triangles, back to front. It knows no device.
struct DrawList {
    struct Vertex {
        /// Window pixels from the bottom left.
        Vec2 position;
        /// From the top left of the texture.
        Vec2 uv;
        /// sRGB with straight alpha.
        std::array<std::uint8_t, 4> color;

        bool operator==(const Vertex&) const = default;
    };

    /// A run of `indices` that one draw call serves.
    struct Batch {
        /// Null for the glyph sheet.
        std::shared_ptr<const Texture> texture;
        Rect clip;
        std::uint32_t first_index = 0;
        std::uint32_t index_count = 0;
        /// Untextured and wholly opaque: drawn without blending or the glyph sheet.
        bool opaque = false;

        bool operator==(const Batch&) const = default;
    };

    Vec2 screen_size{};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    const GlyphSheet* glyphs = nullptr;
    /// Changes whenever anything else does; 0 where that is not counted.
    std::uint64_t revision = 0;
};

/// The window pixels in which `now` can look different from `before`, given glyphs that stay
/// where they were on the sheet: nothing when the two are alike, the whole window when their
/// triangles do not pair up.
std::optional<Rect> changedArea(const DrawList& before, const DrawList& now);

/// The window pixels that the triangle from index `first` of `batch` can touch, its smoothed edge
/// and its batch's clip included; empty where it touches none.
Rect drawnBounds(const DrawList& list, const DrawList::Batch& batch, std::uint32_t first);

/// Rectangles, few and apart, that together hold every square `tile` pixels to a side, counted
/// from the lower left corner of the window, that any triangle of `list` touches.
std::vector<Rect> touchedTiles(const DrawList& list, int tile);

/// The first index of the last plain, opaque rectangle that covers the whole window: nothing that
/// comes before it shows, the scene beneath included.
std::optional<std::uint32_t> windowCover(const DrawList& list);

}  // namespace velmora
