/*
 * Draws an image in the first form that applies: icon, radial arc, picture, border band, then
 * filled box. `filledPart` cuts icons, pictures and boxes to the fill amount, while an arc takes
 * it as its sweep and a border ignores it unless it is zero or less. Lengths set in canvas units
 * are multiplied by the surface's scale to give pixels.
 */
#include "platform/ui/image.h"

#include "platform/assets/component_type.h"
#include "platform/base/log.h"
#include "platform/graphics/texture.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/paint/painter.h"

namespace velmora {
namespace {

constexpr Color kShadowColor = Color::hex(0x0B1B30, 0.17f);
/// A fainter box does not decide whether what lies on it stands on dark or light.
constexpr float kLeastBackgroundAlpha = 0.5f;

/// Edges on whole pixels are crisp.
Rect snapped(const Rect& area) {
    const Vec2 corner = glm::round(area.min);
    const Vec2 far_corner = glm::round(area.max);
    // Keeps thin boxes visible: 10.1 to 10.3 rounds to 10 at both ends, so the far end becomes 11.
    // An empty area gets no such pixel.
    return {corner, area.empty() ? far_corner : glm::max(far_corner, corner + 1.0f)};
}

}  // namespace

VELMORA_COMPONENT(Image);

void Image::addLook(ui::Fingerprint& look) const {
    look.addFields(*this);
}

bool Image::isBackground() const {
    return sprite.empty() && !sprite_only && border == 0 && color.a >= kLeastBackgroundAlpha;
}

void Image::paint(Painter& painter, const Surface& surface) {
    if (!sprite.icon.empty()) return paintIcon(painter, surface);
    if (fill_amount <= 0 || surface.color.a <= 0 || (sprite_only && !sprite.picture)) return;

    if (fill == Fill::Radial) {
        const float reach = std::min(surface.area.width(), surface.area.height()) / 2;
        // Without a border the band is as wide as the radius, which makes a disc.
        return painter.arc(surface.area.centre(), reach,
                           border > 0 ? border * surface.scale : reach, clamp01(fill_amount),
                           surface.color);
    }
    const Rect area = snapped(surface.area);
    const float corner = radius * surface.scale;
    // Drawn first, so that it lies beneath the box.
    if (shadow > 0) painter.shadow(area, corner, shadow * surface.scale, kShadowColor);
    if (sprite.picture) {
        paintPicture(painter, area, surface);
    } else if (border > 0) {
        painter.border(area, corner, border * surface.scale, surface.color);
    } else {
        // The fade spans the whole box, not the filled part, so colours stay in place as the fill
        // grows.
        painter.box(filledPart(area), corner,
                    {.color = surface.color,
                     .fade_to = fade_to,
                     .fade_downward = fade_downward,
                     .fade_area = area});
    }
}

Rect Image::filledPart(const Rect& area) const {
    const float amount = clamp01(fill_amount);
    switch (fill) {
        // An amount of 0.25 starts at 1 - 0.25 = 0.75 of the width.
        case Fill::FromRight: return {area.at({1 - amount, 0}), area.max};
        case Fill::FromBottom: return {area.min, area.at({1, amount})};
        // An icon with `Radial` also comes here, and fills from the left.
        default: return {area.min, area.at({amount, 1})};
    }
}

void Image::paintIcon(Painter& painter, const Surface& surface) {
    const std::optional<std::uint32_t> glyph = fonts::findIcon(sprite.icon);
    if (!glyph) {
        // Remembers the name, so that the error is not logged again in every frame.
        if (std::exchange(unknown_icon, sprite.icon) != sprite.icon) {
            log::error("{}: there is no icon named \"{}\"", describe(), sprite.icon);
        }
        return;
    }
    const float room = std::min(surface.area.width(), surface.area.height());
    const float side =
        std::round(largest_icon > 0 ? std::min(room, largest_icon * surface.scale) : room);
    const Rect square = snapped(Rect::around(surface.area.centre(), Vec2(side)));
    painter.glyph(Font::Icons, *glyph, side, square.min, surface.color, filledPart(square));
}

void Image::paintPicture(Painter& painter, const Rect& area, const Surface& surface) const {
    const Vec2 zoom = area.size() / sprite.picture->size();
    // A 100 x 100 picture in a 200 x 100 box has zooms 2 and 1. Showing it whole takes 1; covering
    // takes 2, and the 50 pixels over at top and bottom are cut by the intersection below.
    const float chosen = whole_picture ? std::min(zoom.x, zoom.y) : std::max(zoom.x, zoom.y);
    const Rect whole = Rect::around(area.centre(), sprite.picture->size() * chosen);
    painter.box(filledPart(area.intersection(whole)), radius * surface.scale,
                {.color = Color{}.withAlpha(surface.color.a),
                 .picture = sprite.picture,
                 .picture_area = whole});
}

}  // namespace velmora
