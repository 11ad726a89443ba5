#include "menus/trip_cards/thumbnail_layout.h"

namespace velmora {

using namespace theme;

Thumbnail thumbnail(Node card, Sprite symbol) {
    const Node frame = box(card, "Thumbnail", kMist, kRadius * 0.6f).flex();
    icon(frame, std::move(symbol), 88).color(kGrey);
    return {frame, picture(frame, "Picture")};
}

}  // namespace velmora
