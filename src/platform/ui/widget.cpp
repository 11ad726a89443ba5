#include "platform/ui/widget.h"

#include "platform/assets/component_type.h"
#include "platform/ui/layout/placement.h"

namespace velmora {

VELMORA_COMPONENT(Widget);

Vec2 Widget::currentSize() {
    ui::place(*this);
    return area.size();
}

void forEachChildWidget(const Widget& parent, const std::function<void(Widget&)>& visit) {
    const Object& holder = parent.object();
    for (int index = 0; index < holder.childCount(); ++index) {
        const Object& child = holder.child(index);
        if (!child.activeSelf()) continue;
        if (const Ref<Widget> widget = child.component<Widget>()) visit(*widget);
    }
}

}  // namespace velmora
