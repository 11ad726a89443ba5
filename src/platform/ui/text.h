#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/type/paragraph.h"
#include "platform/ui/widget.h"

namespace velmora {

/// UTF-8 text that wraps where its box has room for more lines and shrinks where it has not.
/// Changing it costs nothing until it is next drawn or measured.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;
    Align align_x = Align::Start;
    Align align_y = Align::Centre;

    VELMORA_MORE_FIELDS(Text, Graphic, text, style, align_x, align_y);

    /// Whether all of it fits a box of that size, if need be at its smallest.
    bool fits(Vec2 box) { return setIn(box).fits; }

    void paint(Painter& painter, const Surface& surface) override;
    void addLook(ui::Fingerprint& look) const override;
    void addSizeInputs(ui::Fingerprint& inputs) const override;
    Vec2 naturalSize(float width) override;

private:
    void reshape();
    const Paragraph::Setting& setIn(Vec2 box);

    std::string shaped_text;
    TextStyle shaped_style;
    Paragraph paragraph;
    Vec2 unwrapped_size{};
    std::optional<Vec2> set_box;
    Paragraph::Setting setting;
};

}  // namespace velmora
