/*
 * Paints each distinct text once into a shared picture and adds a textured rectangle for it to a
 * mesh. A repeated text reuses its patch, whatever its height or ink. Patches fill rows of equal
 * height from left to right, then downwards.
 */
#include "content/kit/lettering.h"

#include <mutex>

#include "platform/assets/content_error.h"
#include "platform/ui/type/font.h"

namespace velmora {

namespace {

constexpr float kEm = 44;
constexpr float kCapHeight = kEm * fonts::kCapHeight;
constexpr int kRowHeight = 64;
/// Keeps neighbours out of each other's smaller mipmaps.
constexpr int kMargin = 8;
// Stamping changes alpha alone and the vertices carry the ink, so one patch serves every colour.
constexpr Pixel kBlank(255, 255, 255, 0);

/// Jobs run side by side, and the engine's faces serve one caller at a time.
std::mutex font_mutex;

void stamp(Picture& picture, const GlyphBitmap& glyph, glm::ivec2 origin) {
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            auto& alpha = picture.at(origin.x + glyph.left + x, origin.y - glyph.top + y).a;
            // Glyph boxes can overlap; the maximum keeps the empty pixels of one from erasing its
            // neighbour.
            alpha = std::max(alpha, glyph.pixels[y * glyph.width + x]);
        }
    }
}

}  // namespace

Lettering::Lettering(glm::ivec2 sheet_size) : picture(sheet_size.x, sheet_size.y, kBlank) {}

Lettering::Patch Lettering::paint(const std::string& text) {
    const std::scoped_lock lock(font_mutex);
    const auto glyphs = fonts::shape(Font::Bold, text);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * kEm;
    const glm::ivec2 size(roundToInt(width) + 2 * kMargin, kRowHeight);
    // Starts a new row when this one is full. The next check then catches both a text wider than
    // the sheet and a sheet without rows left.
    if (pen.x + size.x > picture.width) pen = {0, pen.y + kRowHeight};
    if (size.x > picture.width || pen.y + size.y > picture.height) {
        throw ContentError("the lettering sheet has no room for \"" + text + '"');
    }

    const Patch patch{pen, size};
    const int baseline = pen.y + roundToInt((kRowHeight + kCapHeight) / 2);
    auto x = static_cast<float>(pen.x + kMargin);
    for (const ShapedGlyph& glyph : glyphs) {
        // At x = 20.75 the glyph is placed at pixel 20 and 0.75 goes to the rasteriser, so spacing
        // is not rounded.
        stamp(picture, fonts::rasterise(Font::Bold, glyph.id, kEm, glm::fract(x)),
              {static_cast<int>(x), baseline});
        x += glyph.advance * kEm;
    }
    pen.x += size.x;
    return patch;
}

void Lettering::write(MeshBuilder& mesh, const std::string& text, Vec3 center, float height,
                      float room, Color ink) {
    if (!patches.contains(text)) patches.emplace(text, paint(text));
    const auto [corner, size] = patches.at(text);
    // The margins are blank and do not count towards `room`.
    const float scale =
        std::min(height / kCapHeight, room / static_cast<float>(size.x - 2 * kMargin));
    const auto vertex = [&](Vec2 own) {
        // Picture rows run downwards and the model's y upwards, hence the minus.
        const Vec2 shift = (own - 0.5f) * Vec2(size) * scale;
        return ModelVertex{center + Vec3(shift.x, -shift.y, 0), -kForward, ink,
                           (Vec2(corner) + own * Vec2(size)) / Vec2(picture.width, picture.height)};
    };
    mesh.triangle(vertex({0, 1}), vertex({0, 0}), vertex({1, 0}));
    mesh.triangle(vertex({0, 1}), vertex({1, 0}), vertex({1, 1}));
}

}  // namespace velmora
