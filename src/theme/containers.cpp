/*
 * Supplies the boxes that layouts are put together from. Each builder adds a child object to its
 * parent and returns it as a `Node` for further setters. They build on one another: `group` makes
 * the bare object, `box` gives it an `Image`, `panel` makes it stop presses, and `card` rounds it
 * and adds a shadow.
 */
#include "theme/containers.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace velmora::theme {
namespace {

// Used both for the shadow of a card and for the room `scrollingCards` leaves around a list, so
// the two change together.
constexpr float kShadowReach = 12;

}  // namespace

Node canvas(Object& object, int sorting_order) {
    const Node node(object);
    node.add<Canvas>().sorting_order = sorting_order;
    return node;
}

Node group(Node parent, std::string name) {
    return parent.object().addChild(std::move(name));
}

Node row(Node parent, std::string name, float gap) {
    return group(parent, std::move(name)).asRow(gap);
}

Node column(Node parent, std::string name, float gap) {
    return group(parent, std::move(name)).asColumn(gap);
}

Node grid(Node parent, std::string name, int columns, float row_height) {
    return group(parent, std::move(name)).asGrid(columns, row_height);
}

Node spacer(Node parent) {
    return group(parent, "Spacer").flex();
}

Node box(Node parent, std::string name, Color color, float radius) {
    const Node node = group(parent, std::move(name));
    // The `Image` has to be there before `color` and `radius`, which look it up and throw when
    // they find none.
    node.add<Image>();
    return node.color(color).radius(radius);
}

Node panel(Node parent, std::string name, Color color) {
    const Node node = box(parent, std::move(name), color);
    node.widget().blocks_pointer = true;
    return node;
}

Node card(Node parent, std::string name, Color color) {
    const Node node = panel(parent, std::move(name), color).radius(kRadius);
    node.get<Image>().shadow = kShadowReach;
    return node;
}

Node divider(Node parent) {
    return box(parent, "Divider", kPaper).height(2);
}

Node scrolling(Node list) {
    list.add<ScrollView>();
    // Lets the list itself take the pointer, so a drag can also begin in a gap between its items.
    list.widget().blocks_pointer = true;
    return list.clipped();
}

Node scrollingCards(Node list) {
    // The negative margin widens the clipped area by 12 on each side and the padding moves the
    // content back in by 12. Cards keep their place, and their shadows fall inside the clip.
    return scrolling(list).margin(-kShadowReach).padding(kShadowReach);
}

void clear(Node list) {
    for (const Ref<Object>& item : list.object().children()) {
        // `destroy` alone need not take the item out of the layout straight away; deactivating it
        // does.
        item->setActive(false);
        destroy(item);
    }
}

Dialog dialog(Node parent, std::string name, float width) {
    // The card is a child of the veil, so hiding the veil hides the whole dialog.
    const Node veil = panel(parent, std::move(name), kVeil).pin(Align::Fill, Align::Fill);
    return {veil,
            card(veil, "Card").centred().width(width).margin(kMargin).padding(48).asColumn(40)};
}

}  // namespace velmora::theme
