#include "platform/ui/layout/placement.h"

#include "platform/graphics/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/scroll_view.h"

namespace velmora::ui {
namespace {

Ref<Widget> parentWidget(const Object& object) {
    const Ref<Object> parent = object.parent();
    return parent ? parent->component<Widget>() : nullptr;
}

Placement placeRoot(Widget& root) {
    const Rect window{{}, screen::size()};
    const float scale =
        std::min(window.width() / Canvas::kWidth, window.height() / Canvas::kHeight);
    layOut(root, {{}, window.size() / scale});
    return {.widget = &root, .area = window, .clip = window, .scale = Vec2(scale)};
}

Placement placeChild(const Placement& parent, Widget& child) {
    const Object& object = child.object();
    Vec2 centre = child.area.centre() - parent.widget->area.centre() + Vec2(object.localPosition());
    const Ref<ScrollView> view = parent.widget->object().component<ScrollView>();
    if (view && !child.floating) {
        centre += view->sideways() ? Vec2(-view->offset(), 0) : Vec2(0, view->offset());
    }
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
    const Ref<Canvas> canvas = widget.object().component<Canvas>();
    if ((canvas && !canvas->enabled()) || widget.alpha <= 0 || placement.clip.empty() ||
        placement.scale.x * placement.scale.y == 0) {
        return;
    }
    shown.push_back(placement);
    forEachChildWidget(widget,
                       [&](Widget& child) { collect(placeChild(placement, child), shown); });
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
    return parent ? placeChild(place(*parent), widget) : placeRoot(widget);
}

std::vector<Placement> placeAllShown() {
    std::vector<Canvas*> roots = Roster<Canvas>::all();
    std::erase_if(roots, [](const Canvas* canvas) {
        return parentWidget(canvas->object()) || scaledAway(canvas->object());
    });
    std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) { return drawingRank(*canvas); });

    std::vector<Placement> shown;
    for (const Canvas* canvas : roots) {
        if (const Ref<Widget> root = canvas->object().component<Widget>()) {
            collect(placeRoot(*root), shown);
        }
    }
    return shown;
}

const Placement* hitAt(const std::vector<Placement>& shown, Vec2 point) {
    const auto hit = std::find_if(shown.rbegin(), shown.rend(), [&](const Placement& placement) {
        const Widget& widget = *placement.widget;
        return placement.visibleArea().contains(point) &&
               (widget.blocks_pointer || widget.object().component<Control>());
    });
    return hit == shown.rend() ? nullptr : &*hit;
}

}  // namespace velmora::ui
