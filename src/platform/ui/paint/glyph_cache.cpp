/*
 * Finds each glyph by font, number, rounded size and offset within a pixel, and rasterises it onto
 * the sheet when it is first asked for. No single glyph is ever dropped: a full sheet stays full
 * until `clear` empties it, after which texture positions given out earlier no longer hold.
 */
#include "platform/ui/paint/glyph_cache.h"

namespace velmora {
namespace {

constexpr int kSheetSide = 2048;
constexpr float kSizeStepsPerPixel = 4;
/// Small letters are kept at several offsets within a pixel, which keeps their spacing even.
constexpr float kOffsetsPerPixel = 3;
constexpr float kLargestSizeWithOffsets = 40;

}  // namespace

GlyphCache::GlyphCache() {
    glyph_sheet.side = kSheetSide;
    clear();
}

void GlyphCache::clear() {
    glyph_sheet.pixels.clear();
    known.clear();
    cursor = {};
    overflowed = false;
    // The first block lies at the sheet's corner, and `solidUv` points to the middle of its four
    // full texels, so filtering there picks up nothing else.
    add({.width = 2, .height = 2, .pixels = std::vector<std::uint8_t>(4, 255)});
}

Vec2 GlyphCache::solidUv() const {
    return Vec2(1.0f / kSheetSide);
}

GlyphCache::Placed GlyphCache::place(Font font, std::uint32_t glyph, float pixel_size, Vec2 pen) {
    const float offsets = pixel_size <= kLargestSizeWithOffsets ? kOffsetsPerPixel : 1;
    // A small glyph at 10.4 gives round(31.2) = 31 steps: whole pixel 10 and offset 1, a third of
    // a pixel.
    const float steps = std::round(pen.x * offsets);
    const Vec2 origin{std::floor(steps / offsets), std::round(pen.y)};
    const float offset = steps - origin.x * offsets;
    const float size_steps = std::round(pixel_size * kSizeStepsPerPixel);

    // The fields must not overlap: the font has the lowest 4 bits, the offset the next 4, and the
    // size the 24 below the glyph.
    const std::uint64_t key =
        std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(size_steps) << 8 |
        static_cast<std::uint64_t>(offset) << 4 | static_cast<std::uint64_t>(font);
    auto found = known.find(key);
    if (found == known.end()) {
        const GlyphBitmap bitmap =
            fonts::rasterise(font, glyph, size_steps / kSizeStepsPerPixel, offset / offsets);
        found = known.emplace(key, add(bitmap)).first;
    }
    Placed placed = found->second;
    placed.area = placed.area.moved(origin);
    return placed;
}

GlyphCache::Placed GlyphCache::add(const GlyphBitmap& bitmap) {
    const int used_rows = static_cast<int>(glyph_sheet.pixels.size()) / kSheetSide;
    if (cursor.x + bitmap.width > kSheetSide) {
        // A new shelf starts below every row in use, so it clears the tallest glyph of the last
        // one.
        cursor = {0, used_rows};
    }
    if (bitmap.width > kSheetSide || cursor.y + bitmap.height >= kSheetSide) {
        overflowed = true;
        return {};
    }
    // One empty texel around each glyph keeps its neighbours out when it is filtered.
    const int rows = std::max(used_rows, cursor.y + bitmap.height + 1);
    glyph_sheet.pixels.resize(static_cast<std::size_t>(rows) * kSheetSide);
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width,
                    bitmap.width,
                    glyph_sheet.pixels.begin() +
                        static_cast<std::ptrdiff_t>(cursor.y + row) * kSheetSide + cursor.x);
    }
    ++glyph_sheet.revision;

    const Vec2 corner = cursor;
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 bottom_left(bitmap.left, bitmap.top - bitmap.height);
    cursor.x += bitmap.width + 1;
    return {{bottom_left, bottom_left + size},
            corner / float{kSheetSide},
            (corner + size) / float{kSheetSide}};
}

}  // namespace velmora
