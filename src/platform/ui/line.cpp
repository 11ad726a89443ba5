/*
 * Turns the stored fractions into window positions at each paint, so the line stretches with its
 * widget while its thickness follows the scale alone.
 */
#include "platform/ui/line.h"

#include "platform/assets/component_type.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/paint/painter.h"

namespace velmora {

VELMORA_COMPONENT(Line);

void Line::addLook(ui::Fingerprint& look) const {
    look.addFields(*this);
}

void Line::paint(Painter& painter, const Surface& surface) {
    std::vector<Vec2> placed;
    placed.reserve(points.size());
    for (const Vec2 point : points) placed.push_back(surface.area.at(point));
    painter.polyline(placed, thickness * surface.scale, surface.color);
}

}  // namespace velmora
