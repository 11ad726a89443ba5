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
    for (std::size_t index = 1; index < points.size(); ++index) {
        painter.line(surface.area.at(points[index - 1]), surface.area.at(points[index]),
                     thickness * surface.scale, surface.color);
    }
}

}  // namespace velmora
