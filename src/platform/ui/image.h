#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace velmora {

/// A rounded box in one colour, or a sprite. An icon takes the colour and is centred as large as
/// fits; a picture keeps its own colours and covers the box.
class Image : public Graphic {
public:
    /// The side from which `fill_amount` grows; `Radial` draws a disc or ring, clockwise from the
    /// top.
    enum class Fill { FromLeft, FromRight, FromBottom, Radial };
    /// As a radius: fully round ends.
    static constexpr float kRound = 10000;

    Sprite sprite;
    /// Shows nothing in place of the box while it has no sprite.
    bool sprite_only = false;
    /// Shows all of a picture, leaving room beside it, in place of covering the box.
    bool whole_picture = false;
    /// An icon is never drawn larger than this; 0 for no limit.
    float largest_icon = 0;
    float radius = 0;
    /// Draws only a band of this width along the edge.
    float border = 0;
    /// How far its shadow reaches.
    float shadow = 0;
    /// The colour that a box fades to, towards its right or its bottom.
    std::optional<Color> fade_to;
    bool fade_downward = false;
    float fill_amount = 1;
    Fill fill = Fill::FromLeft;

    VELMORA_MORE_FIELDS(Image, Graphic, sprite, sprite_only, whole_picture, largest_icon, radius,
                        border, shadow, fade_to, fade_downward, fill_amount, fill);

    void paint(Painter& painter, const Surface& surface) override;
    void addLook(ui::Fingerprint& look) const override;
    bool isBackground() const override;

private:
    Rect filledPart(const Rect& area) const;
    void paintIcon(Painter& painter, const Surface& surface);
    void paintPicture(Painter& painter, const Rect& area, const Surface& surface) const;

    std::string unknown_icon;
};

}  // namespace velmora
