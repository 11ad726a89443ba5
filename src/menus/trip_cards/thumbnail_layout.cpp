/*
 * Builds a rounded frame with one tinted picture inside and returns both nodes.
 */
#include "menus/trip_cards/thumbnail_layout.h"

namespace velmora {

using namespace theme;

Thumbnail thumbnail(Node card) {
    const Node frame = box(card, "Thumbnail", kMist, kRadius * 0.6f).flex();
    return {frame, picture(frame, "Picture").color(kQuietInk)};
}

}  // namespace velmora
