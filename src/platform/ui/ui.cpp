#include "platform/ui/ui.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/paint/widget_painter.h"
#include "platform/ui/pointer_router.h"

namespace velmora::ui {

void dispatchInput() {
    static PointerRouter router;
    router.dispatch();
}

const DrawList& draw() {
    static GlyphCache glyphs;
    static DrawList list;
    const std::vector<Placement> shown = placeAllShown();
    const std::optional<Vec2> mouse = input::hoverPosition();
    const Placement* hovered = mouse && input::touches().empty() ? hitAt(shown, *mouse) : nullptr;

    const auto paint = [&] {
        list.screen_size = screen::size();
        list.glyphs = &glyphs.sheet();
        list.vertices.clear();
        list.indices.clear();
        list.batches.clear();
        Painter painter(list, glyphs);
        paintWidgets(painter, shown, hovered);
    };
    paint();
    if (glyphs.full()) {
        // Resizing the window fills the sheet with sizes that are no longer shown.
        glyphs.clear();
        paint();
    }
    return list;
}

}  // namespace velmora::ui
