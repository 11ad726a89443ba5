/*
 * Reads a sprite from an asset field, telling a picture's file from an icon's name by the dot.
 */
#include "platform/ui/sprite.h"

#include "platform/assets/field_reader.h"
#include "platform/graphics/texture.h"

namespace velmora {

void readField(const FieldReader& in, Sprite& out) {
    if (in.isNull()) {
        out = {};
    } else if (in.text().find('.') == std::string::npos) {
        // This replaces the whole sprite, so an earlier picture goes too.
        out = in.text();
    } else {
        out = in.library().load<Texture>(in.text());
    }
}

}  // namespace velmora
