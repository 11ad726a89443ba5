#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

enum class Font { Medium, SemiBold, Bold, Icons };

/// One glyph of a shaped run of text.
struct ShapedGlyph {
    std::uint32_t id = 0;
    /// In ems, kerning included.
    float advance = 0;
    /// The offset of the first byte of the text that it stands for.
    std::uint32_t source = 0;
};

/// The coverage of a glyph at one size, rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// The game's type faces. Each is read from the data folder at first use and kept for the run.
namespace fonts {

/// The height of a capital in ems.
inline constexpr float kCapHeight = 0.727f;

std::vector<ShapedGlyph> shape(Font font, std::string_view utf8);

/// The glyph of a Material icon, such as "train".
std::optional<std::uint32_t> findIcon(std::string_view name);

/// `shift` moves the glyph to the right by a fraction of a pixel.
GlyphBitmap rasterise(Font font, std::uint32_t glyph, float pixel_size, float shift);

}  // namespace fonts
}  // namespace velmora
