/*
 * Shapes a text, fits it to a box and draws its glyphs, redoing only what changed. `reshape`
 * depends on the text and style, `setIn` also on the box; measuring and painting both pass through
 * them, so setting the public fields needs no further call.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/assets/component_type.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/paint/painter.h"

namespace velmora {

VELMORA_COMPONENT(Text);

void Text::addLook(ui::Fingerprint& look) const {
    look.addFields(*this);
}

// Alignment is left out, as it moves the lines without changing their size.
void Text::addSizeInputs(ui::Fingerprint& inputs) const {
    inputs.add(text);
    inputs.add(style);
}

void Text::reshape() {
    if (text == shaped_text && style == shaped_style) return;
    shaped_text = text;
    shaped_style = style;
    paragraph = Paragraph(text, style);
    unwrapped_size = paragraph.wrap(std::numeric_limits<float>::infinity()).size;
    // The old setting belongs to the old paragraph, so even the same box must be fitted again.
    set_box.reset();
}

// The reference is to a member that the next call with another box overwrites.
const Paragraph::Setting& Text::setIn(Vec2 box) {
    reshape();
    if (set_box != box) {
        set_box = box;
        setting = paragraph.fit(box);
    }
    return setting;
}

Vec2 Text::naturalSize(float width) {
    reshape();
    if (unwrapped_size.x <= width) return unwrapped_size;
    const Paragraph::Setting wrapped = paragraph.fitWidth(width);
    // The wrapped size is before shrinking, so the scale is applied to it.
    return wrapped.size * wrapped.scale;
}

void Text::paint(Painter& painter, const Surface& surface) {
    const Paragraph::Setting& lines = setIn(surface.size);
    // The shrinking to fit and the canvas scale combine: 0.8 at a canvas scale of 2 draws at 1.6.
    const float scale = lines.scale * surface.scale;
    const Rect& area = surface.area;
    // y points up, so lines start at the top and `top` falls by each line's height.
    float top = area.max.y - ui::alignedOffset(align_y, area.height() - lines.size.y * scale);
    for (const Paragraph::Line& line : lines.lines) {
        Vec2 pen{area.min.x + ui::alignedOffset(align_x, area.width() - line.width * scale),
                 top - line.baseline * scale};
        for (std::size_t index = line.first; index < line.end; ++index) {
            const Paragraph::Glyph& glyph = paragraph.glyphs()[index];
            if (glyph.kind != Paragraph::Glyph::Kind::LineBreak) {
                painter.glyph(style.font, glyph.id, glyph.size * scale, pen, surface.color,
                              painter.clip);
            }
            pen.x += glyph.advance * scale;
        }
        top -= line.height * scale;
    }
}

}  // namespace velmora
