/*
 * Finds the components and child widgets that belong to a widget and keeps them until the
 * hierarchy changes, so that repeated questions need no new search.
 */
#include "platform/ui/widget.h"

#include "platform/assets/component_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout/placement.h"
#include "platform/ui/scroll_view.h"

namespace velmora {

VELMORA_COMPONENT(Widget);

Vec2 Widget::currentSize() {
    ui::place(*this);
    return area.size();
}

const Widget::Parts& Widget::parts() const {
    const Object& holder = object();
    // No owner is set at first, so the first call looks everything up. A reference handed out
    // earlier sees its contents replaced at the next lookup.
    if (parts_owner == &holder && parts_revision == Object::hierarchyRevision()) {
        return found_parts;
    }
    found_parts = {.graphic = holder.component<Graphic>().get(),
                   .control = holder.component<Control>().get(),
                   .view = holder.component<ScrollView>().get(),
                   .canvas = holder.component<Canvas>().get()};
    for (int index = 0; index < holder.childCount(); ++index) {
        const Object& child = holder.child(index);
        if (!child.activeSelf()) continue;
        if (const Ref<Widget> widget = child.component<Widget>()) {
            found_parts.children.push_back(widget.get());
        }
    }
    parts_owner = &holder;
    parts_revision = Object::hierarchyRevision();
    return found_parts;
}

void forEachChildWidget(const Widget& parent, const std::function<void(Widget&)>& visit) {
    // This walks the kept list itself, which a lookup after a change of hierarchy would replace.
    for (Widget* child : parent.parts().children) visit(*child);
}

}  // namespace velmora
