/*
 * Gathers the shown widgets on each draw but paints them again only when something that painting
 * reads has changed. `draw` folds all of that into a fingerprint with `addLook` and compares it
 * with the one of the last painting. The draw list, the glyph cache and both fingerprints are
 * static and outlive the frame.
 */
#include "platform/ui/ui.h"

#include "platform/graphics/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/control.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/paint/widget_painter.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"

namespace velmora::ui {
namespace {

std::uint64_t identityOf(const Component* component) {
    return component ? component->identity() : 0;
}

/// Adds all that painting `shown` reads.
void addLook(const std::vector<Placement>& shown, const Placement* hovered, Fingerprint& look) {
    // Whatever painting comes to read must be added here too, or a change to it leaves the old
    // list standing.
    look.add(screen::size());
    // Only the control under the mouse counts, so moving within one control does not by itself
    // cause a repaint.
    look.add(identityOf(hovered ? hovered->widget->object().componentInParents<Control>().get()
                                : nullptr));
    for (const Placement& placement : shown) {
        const Widget& widget = *placement.widget;
        const Widget::Parts& parts = widget.parts();
        look.add(widget.identity());
        look.add(placement.area);
        look.add(placement.clip);
        look.add(placement.scale);
        look.add(placement.depth);
        look.add(widget.area);
        look.add(widget.alpha);
        look.add(identityOf(parts.control));
        if (parts.control) {
            look.add(parts.control->interactable);
            look.add(parts.control->held);
        }
        look.add(identityOf(parts.graphic));
        if (parts.graphic) {
            look.add(parts.graphic->enabled());
            look.add(widget.object().localRotation());
            parts.graphic->addLook(look);
        }
        look.add(identityOf(parts.view));
        if (parts.view) parts.view->addLook(look);
    }
}

}  // namespace

void dispatchInput() {
    static PointerRouter router;
    router.dispatch();
}

const DrawList& draw() {
    static GlyphCache glyphs;
    static DrawList list;
    static Fingerprint painted;
    static std::uint64_t revisions = 0;
    const std::vector<Placement> shown = placeAllShown();
    const std::optional<Vec2> mouse = input::hoverPosition();
    const Placement* hovered = mouse && input::touches().empty() ? hitAt(shown, *mouse) : nullptr;
    // The list is kept while nothing that painting reads has changed.
    static Fingerprint look;
    look.clear();
    addLook(shown, hovered, look);
    // Revision 0 means that nothing has been painted yet, so the first call paints whatever the
    // look is.
    if (list.revision != 0 && look == painted) return list;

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
    // The second painting starts from an emptied cache and holds only what is shown now. It is not
    // repeated if the cache fills again.
    if (glyphs.full()) {
        // Resizing the window fills the sheet with sizes that are no longer shown.
        glyphs.clear();
        paint();
    }
    list.revision = ++revisions;
    // Swapping is enough, since `look` is cleared at the next call.
    painted.swap(look);
    return list;
}

}  // namespace velmora::ui
