#pragma once

#include <string>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/ui/type/font.h"

namespace velmora {

/// How a text is set. Sizes are in canvas units.
struct TextStyle {
    Font font = Font::Medium;
    float size = 30;
    /// A text that does not fit its box even when wrapped shrinks down to this size.
    float min_size = 22;
    bool upper_case = false;
    /// Extra room after each letter, in ems.
    float tracking = 0;

    VELMORA_FIELDS(TextStyle, font, size, min_size, upper_case, tracking);
    bool operator==(const TextStyle&) const = default;
};

/// A text shaped into glyphs, ready to be broken into lines for any box. It understands line
/// breaks and `<size=30>...</size>`.
class Paragraph {
public:
    struct Glyph {
        enum class Kind { Letter, Hyphen, Blank, LineBreak };
        std::uint32_t id = 0;
        float size = 0;
        float advance = 0;
        Kind kind = Kind::Letter;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
        /// Down from the top of the line.
        float baseline = 0;
    };

    /// The lines for one box. All its lengths, and the glyphs', are to be multiplied by `scale`.
    struct Setting {
        std::vector<Line> lines;
        Vec2 size{};
        float scale = 1;
        bool fits = true;
    };

    Paragraph() = default;
    Paragraph(std::string_view text, const TextStyle& style);

    const std::vector<Glyph>& glyphs() const { return shaped; }

    /// At full size, on as many lines as `width` makes it.
    Setting wrap(float width) const;
    /// At the largest size at which it fits the box, or else at the smallest allowed.
    Setting fit(Vec2 box) const;
    /// Shrunk only as far as its longest word needs.
    Setting fitWidth(float width) const;

private:
    void append(std::string_view run, float size);
    Line takeLine(std::size_t first, float width) const;

    TextStyle style;
    std::vector<Glyph> shaped;
};

}  // namespace velmora
