/*
 * Adds a new number at each call, so successive looks never match.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/fingerprint.h"

namespace velmora {

void Graphic::addLook(ui::Fingerprint& look) const {
    static std::uint64_t paints = 0;
    look.add(++paints);
}

}  // namespace velmora
