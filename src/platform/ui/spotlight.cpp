/*
 * Paints the veil around the widget's area through `Painter::surround`.
 */
#include "platform/ui/spotlight.h"

#include "platform/assets/component_type.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/paint/painter.h"

namespace velmora {

VELMORA_COMPONENT(Spotlight);

void Spotlight::addLook(ui::Fingerprint& look) const {
    look.addFields(*this);
}

void Spotlight::paint(Painter& painter, const Surface& surface) {
    // Radius and softness are in canvas units, so they are scaled to the pixels of `surface.area`.
    painter.surround(surface.area, radius * surface.scale, softness * surface.scale, surface.color);
}

}  // namespace velmora
