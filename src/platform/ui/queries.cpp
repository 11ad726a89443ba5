/*
 * Answers questions about the laid-out screen by placing the widgets anew and searching the
 * placements. `shownObjects` is the basis for `isShown` and `clippedTexts`, and `objectAt` for
 * `controlAt`. No result is kept between calls, so asking `isShown` about many objects repeats the
 * whole layout for each.
 */
#include "platform/ui/queries.h"

#include "platform/scene/object.h"
#include "platform/ui/control.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/text.h"

namespace velmora::ui {

// The object must have a widget.
Rect screenRect(const Object& object) {
    return place(*object.component<Widget>()).area;
}

std::vector<Ref<Object>> shownObjects() {
    std::vector<Ref<Object>> objects;
    for (const Placement& placement : placeAllShown()) {
        // Grown, since a text that was left no room at all is still meant to be seen.
        if (!placement.area.grown(0.1f).intersection(placement.clip.grown(-1)).empty()) {
            objects.emplace_back(placement.widget->object());
        }
    }
    return objects;
}

bool isShown(const Object& object) {
    return std::ranges::any_of(shownObjects(),
                               [&](Ref<Object> shown) { return shown.get() == &object; });
}

Ref<Object> objectAt(Vec2 point) {
    const std::vector<Placement> shown = placeAllShown();
    // `hit` points into `shown`, so the vector has to outlive it.
    const Placement* hit = hitAt(shown, point);
    return hit ? &hit->widget->object() : nullptr;
}

Ref<Control> controlAt(Vec2 point) {
    const Ref<Object> hit = objectAt(point);
    return hit ? hit->componentInParents<Control>() : nullptr;
}

std::vector<Ref<Text>> clippedTexts() {
    std::vector<Ref<Text>> clipped;
    for (const Ref<Object>& object : shownObjects()) {
        const Ref<Text> text = object->component<Text>();
        // The size is in canvas units, the same box that painting sets the text in.
        if (text && !text->fits(object->component<Widget>()->area.size())) clipped.push_back(text);
    }
    return clipped;
}

void centreOn(Object& moved, const Object& target) {
    const Vec2 distance = screenRect(target).centre() - screenRect(moved).centre();
    // The distance is in pixels but a local position counts in the parent's units: 30 pixels at a
    // scale of 1.5 are 20 units. `moved` therefore needs a parent with a widget.
    const Vec2 scale = place(*moved.parent()->component<Widget>()).scale;
    moved.setLocalPosition(moved.localPosition() + Vec3(distance / scale, 0));
}

}  // namespace velmora::ui
