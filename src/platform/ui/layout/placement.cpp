/*
 * Turns the areas that layout gives in canvas units into places in window pixels. A widget with no
 * widget above it is a root; its tree is laid out again only when a fingerprint of the layout's
 * inputs differs from the one kept for it. From the root down, each placement is derived from its
 * parent's, adding the object's own shift and scale, the scrolling and the clipping. `place`
 * climbs from one widget to its root, while `placeAllShown` walks each sorted canvas depth first,
 * giving the list that `hitAt` searches from the back. Both share the kept layouts.
 */
#include "platform/ui/layout/placement.h"

#include "platform/graphics/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/fingerprint.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/scroll_view.h"

namespace velmora::ui {
namespace {

Ref<Widget> parentWidget(const Object& object) {
    const Ref<Object> parent = object.parent();
    return parent ? parent->component<Widget>() : nullptr;
}

float rootScale(const Rect& window) {
    return std::min(window.width() / Canvas::kWidth, window.height() / Canvas::kHeight);
}

// Lays nothing out, so `root.area` must still hold from an earlier `placeRoot`.
Placement rootPlacement(Widget& root) {
    const Rect window{{}, screen::size()};
    return {.widget = &root, .area = window, .clip = window, .scale = Vec2(rootScale(window))};
}

Placement placeRoot(Widget& root) {
    const Rect window{{}, screen::size()};
    layOut(root, {{}, window.size() / rootScale(window)});
    return rootPlacement(root);
}

/// Adds all that the layout of `widget` and of everything in it reads.
void addLayoutInputs(const Widget& widget, Fingerprint& inputs) {
    inputs.add(widget.identity());
    for (const auto& value : {widget.size, widget.region.min, widget.region.max}) inputs.add(value);
    for (const Align align : {widget.align_x, widget.align_y, widget.justify}) inputs.add(align);
    for (const Insets& insets : {widget.margin, widget.padding}) inputs.add(insets);
    for (const float length : {widget.flex, widget.gap, widget.row_height}) inputs.add(length);
    inputs.add(widget.floating);
    inputs.add(widget.flow);
    inputs.add(widget.columns);
    const Widget::Parts& parts = widget.parts();
    inputs.add(parts.view ? parts.view->identity() : 0);
    inputs.add(parts.graphic ? parts.graphic->identity() : 0);
    if (parts.graphic) parts.graphic->addSizeInputs(inputs);
    // The count tells nestings apart: a widget holding B, which holds C, lists the same widgets in
    // the same order as one holding both B and C.
    inputs.add(parts.children.size());
    for (const Widget* child : parts.children) addLayoutInputs(*child, inputs);
}

/// The inputs of a canvas's last layout, so that it is laid out again only when one changed.
struct KeptLayout {
    std::uint64_t root = 0;
    Fingerprint inputs;
};

std::vector<KeptLayout>& keptLayouts() {
    static std::vector<KeptLayout> kept;
    return kept;
}

/// Lays `root` out unless nothing that its layout reads has changed since it last was.
Placement placeRootIfChanged(Widget& root) {
    static Fingerprint inputs;
    inputs.clear();
    // The root's area follows from the window's size, so a resize must count as a change.
    inputs.add(screen::size());
    addLayoutInputs(root, inputs);
    std::vector<KeptLayout>& kept = keptLayouts();
    auto entry = std::ranges::find(kept, root.identity(), &KeptLayout::root);
    if (entry == kept.end()) entry = kept.insert(kept.end(), {.root = root.identity()});
    if (entry->inputs == inputs) return rootPlacement(root);
    // The swap keeps the new inputs and leaves the old ones in the scratch fingerprint, which is
    // cleared on the next call.
    entry->inputs.swap(inputs);
    return placeRoot(root);
}

Placement placeChild(const Placement& parent, Widget& child) {
    const Object& object = child.object();
    // Offsets run from centre to centre in canvas units. With the parent's centre at 500 pixels, a
    // scale of 2, a child 30 to the right and a local shift of 10, the child's centre is at 580.
    Vec2 centre = child.area.centre() - parent.widget->area.centre() + Vec2(object.localPosition());
    const ScrollView* view = parent.widget->parts().view;
    if (view && !child.floating) {
        // Scrolling moves content left or, as y grows upwards, up. Floating children stay where
        // they are.
        centre += view->sideways() ? Vec2(-view->offset(), 0) : Vec2(0, view->offset());
    }
    // A mirrored object has a negative scale, which would turn its area inside out.
    const Vec2 scale = parent.scale * glm::abs(Vec2(object.localScale()));
    return {.widget = &child,
            .area = Rect::around(parent.area.centre() + centre * parent.scale,
                                 child.area.size() * scale),
            .clip = parent.widget->clips ? parent.visibleArea() : parent.clip,
            .scale = scale,
            .depth = parent.depth + 1};
}

void collect(const Placement& placement, std::vector<Placement>& shown) {
    const Widget& widget = *placement.widget;
    const Canvas* canvas = widget.parts().canvas;
    // Whatever hides a widget hides all below it. The clip is tested and not the visible area,
    // since children may lie outside their parent.
    if ((canvas && !canvas->enabled()) || widget.alpha <= 0 || placement.clip.empty() ||
        placement.scale.x * placement.scale.y == 0) {
        return;
    }
    shown.push_back(placement);
    for (Widget* child : widget.parts().children) collect(placeChild(placement, *child), shown);
}

/// Sorts canvases into the order of drawing.
std::vector<int> drawingRank(const Canvas& canvas) {
    std::vector<int> rank;
    for (Ref<Object> object = canvas.object(); object; object = object->parent()) {
        rank.push_back(object->siblingIndex());
    }
    rank.push_back(canvas.sorting_order);
    std::ranges::reverse(rank);
    return rank;
}

/// A canvas is not scaled with the objects above it, but vanishes with them.
bool scaledAway(const Object& object) {
    return Vec3(object.worldMatrix()[0]) == Vec3(0);
}

}  // namespace

Placement place(Widget& widget) {
    const Ref<Widget> parent = parentWidget(widget.object());
    return parent ? placeChild(place(*parent), widget) : placeRootIfChanged(widget);
}

std::vector<Placement> placeAllShown() {
    std::vector<Canvas*> roots = Roster<Canvas>::all();
    // A canvas below another widget is left out here because `collect` reaches it through that
    // widget's tree.
    std::erase_if(roots, [](const Canvas* canvas) {
        return parentWidget(canvas->object()) || scaledAway(canvas->object());
    });
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) { return drawingRank(*canvas); });

    std::vector<std::uint64_t> laid_out;
    std::vector<Placement> shown;
    for (const Canvas* canvas : roots) {
        if (const Ref<Widget> root = canvas->object().component<Widget>()) {
            collect(placeRootIfChanged(*root), shown);
            laid_out.push_back(root->identity());
        }
    }
    // Canvases that are gone, or no longer at the top, forget theirs.
    std::erase_if(keptLayouts(), [&](const KeptLayout& kept) {
        return std::ranges::find(laid_out, kept.root) == laid_out.end();
    });
    return shown;
}

const Placement* hitAt(const std::vector<Placement>& shown, Vec2 point) {
    // Later entries are drawn on top, hence the search from the back. The pointer returned leads
    // into `shown` and lasts no longer than its elements.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Placement& placement) {
        const Widget& widget = *placement.widget;
        return placement.visibleArea().contains(point) &&
               (widget.blocks_pointer || widget.parts().control);
    });
    return hit == shown.rend() ? nullptr : &*hit;
}

}  // namespace velmora::ui
