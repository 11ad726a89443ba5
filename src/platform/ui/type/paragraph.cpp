/*
 * Shapes a text once into a flat list of glyphs and then breaks that list into lines for each
 * width asked. The constructor cuts the text at size tags and `append` shapes each run. `wrap`
 * calls `takeLine` until the glyphs are used up, and `fit` repeats `wrap` at smaller scales
 * without shaping again.
 */
#include "platform/ui/type/paragraph.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/ui/type/letter_case.h"

namespace velmora {
namespace {

using Kind = Paragraph::Glyph::Kind;

constexpr float kLineHeight = 1.25f;
/// Rounding in the layout must not wrap a text that was given exactly the room it asked for.
constexpr float kSlack = 0.05f;
constexpr std::string_view kSizeTag = "<size=";
constexpr std::string_view kSizeEndTag = "</size>";
/// A tagged part stands out from its text, but never takes over the box that holds it.
constexpr float kLargestTagScale = 2;

Kind kindOf(std::string_view run, std::size_t at) {
    switch (run[at]) {
        case ' ': return Kind::Blank;
        case '\n': return Kind::LineBreak;
        case '-':
            // A line may break after the hyphen of "well-known", but not right after the minus of
            // "-5" or a dash between blanks.
            return at > 0 && run[at - 1] != ' ' && run[at - 1] != '-' ? Kind::Hyphen : Kind::Letter;
        default: return Kind::Letter;
    }
}

/// Takes a size tag off the front of `text` and gives the size that follows it.
std::optional<float> takeTag(std::string_view& text, float plain_size) {
    if (text.starts_with(kSizeEndTag)) {
        text.remove_prefix(kSizeEndTag.size());
        return plain_size;
    }
    if (!text.starts_with(kSizeTag)) {
        return std::nullopt;
    }
    int size = 0;
    const char* text_end = text.data() + text.size();
    const char* end = std::from_chars(text.data() + kSizeTag.size(), text_end, size).ptr;
    // A malformed tag leaves `text` untouched and is then set as plain text. A number too large
    // for an int leaves `size` at 0.
    if (size <= 0 || end == text_end || *end != '>') {
        return std::nullopt;
    }
    text = {end + 1, text_end};
    return std::min(static_cast<float>(size), plain_size * kLargestTagScale);
}

}  // namespace

Paragraph::Paragraph(std::string_view text, const TextStyle& text_style) : style(text_style) {
    float size = style.size;
    while (!text.empty()) {
        if (const std::optional<float> tagged = takeTag(text, style.size)) {
            size = *tagged;
            continue;
        }
        // The search skips the first character, so a `<` that opens no tag is used up: "a<b"
        // becomes "a" and "<b".
        const std::string_view run = text.substr(0, text.find('<', 1));
        append(style.upper_case ? toUpperCase(run) : run, size);
        text.remove_prefix(run.size());
    }
}

void Paragraph::append(std::string_view run, float size) {
    for (const ShapedGlyph& glyph : fonts::shape(style.font, run)) {
        shaped.push_back(
            {glyph.id, size, (glyph.advance + style.tracking) * size, kindOf(run, glyph.source)});
    }
}

Paragraph::Line Paragraph::takeLine(std::size_t first, float width) const {
    Line line{.first = first, .end = first};
    std::optional<Line> last_break;
    float pen = 0;
    for (; line.end < shaped.size(); ++line.end) {
        const Glyph& glyph = shaped[line.end];
        if (glyph.kind == Kind::LineBreak) {
            ++line.end;
            break;
        }
        pen += glyph.advance;
        if (glyph.kind != Kind::Blank) {
            // With 10 per glyph and a width of 35, "ab cd" reaches 40 at the c and falls back to
            // the break after the blank, with a line width of 20. A word with no break before it
            // runs over.
            if (pen > width + kSlack && last_break) {
                line = *last_break;
                break;
            }
            line.width = pen;
        }
        if (glyph.kind != Kind::Letter) {
            last_break = Line{.first = first, .end = line.end + 1, .width = line.width};
        }
    }

    float size = 0;
    for (std::size_t index = line.first; index < line.end; ++index) {
        size = std::max(size, shaped[index].size);
    }
    line.height = size * kLineHeight;
    // Centres the capitals: at size 30 the line is 37.5 high, the capitals 21.8, and the baseline
    // lies at 29.7.
    line.baseline = (line.height + size * fonts::kCapHeight) / 2;
    return line;
}

Paragraph::Setting Paragraph::wrap(float width) const {
    Setting setting;
    // Each line takes at least one glyph, so this ends.
    for (std::size_t first = 0; first < shaped.size(); first = setting.lines.back().end) {
        const Line& line = setting.lines.emplace_back(takeLine(first, width));
        setting.size = {std::max(setting.size.x, line.width), setting.size.y + line.height};
    }
    return setting;
}

Paragraph::Setting Paragraph::fit(Vec2 box) const {
    for (float size = style.size;; size = std::max(size - 1, style.min_size)) {
        // The box grows instead of the glyphs shrinking: at size 24 of 30, a box 160 wide is
        // wrapped as 200.
        const float scale = size / style.size;
        Setting setting = wrap(box.x / scale);
        setting.scale = scale;
        // The room above the first line and below the last may lie outside the box.
        const float spare = (kLineHeight - 1) * style.size;
        setting.fits = setting.size.x <= box.x / scale + kSlack &&
                       setting.size.y - spare <= box.y / scale + kSlack;
        if (setting.fits || size <= style.min_size) {
            return setting;
        }
    }
}

Paragraph::Setting Paragraph::fitWidth(float width) const {
    return fit({width, std::numeric_limits<float>::infinity()});
}

}  // namespace velmora
