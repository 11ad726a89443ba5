/*
 * Implements the chained setters with which layouts describe a widget. A `Node` is a plain pointer
 * to a `Widget` it doesn't own, so the setters can be `const`, copies change the same widget, and
 * a node must not be used after its object is gone. Size, place and flow are written to the
 * widget, while colours, corners and text styles go to a component found through `get`.
 */
#include "theme/node.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "theme/palette.h"

namespace velmora::theme {

// Reuses a widget that is already there, so wrapping the same object again keeps its settings.
Node::Node(Object& object) : target(object.component<Widget>().get()) {
    if (target == nullptr) target = &object.add<Widget>();
}

Node Node::named(std::string name) const {
    object().name = std::move(name);
    return *this;
}

Node Node::hidden() const {
    object().setActive(false);
    return *this;
}

Node Node::width(float units) const {
    target->size.x = units;
    return *this;
}

Node Node::height(float units) const {
    target->size.y = units;
    return *this;
}

Node Node::size(float width, float height) const {
    target->size = {width, height};
    return *this;
}

Node Node::flex(float share) const {
    target->flex = share;
    return *this;
}

Node Node::align(Align x, Align y) const {
    target->align_x = x;
    target->align_y = y;
    return *this;
}

Node Node::margin(float left, float top, float right, float bottom) const {
    // Replaces all four sides, so the last call wins and margins don't add up.
    target->margin = {left, top, right, bottom};
    return *this;
}

Node Node::pin(Align x, Align y, float distance) const {
    target->floating = true;
    // Overwrites earlier alignment and margin. A different margin has to be set after `pin`.
    return align(x, y).margin(distance);
}

Node Node::region(Vec2 from, Vec2 to) const {
    target->region = {from, to};
    return *this;
}

Node Node::asRow(float units) const {
    target->flow = Flow::Row;
    return gap(units);
}

Node Node::asColumn(float units) const {
    target->flow = Flow::Column;
    return gap(units);
}

Node Node::asGrid(int columns, float row_height) const {
    target->flow = Flow::Grid;
    target->columns = columns;
    target->row_height = row_height;
    // Unlike `asRow` and `asColumn`, a grid takes no gap and resets it to `kGap`, so a call to
    // `gap` must follow this one to last.
    return gap(kGap);
}

Node Node::gap(float units) const {
    target->gap = units;
    return *this;
}

Node Node::justify(Align where) const {
    target->justify = where;
    return *this;
}

Node Node::padding(float left, float top, float right, float bottom) const {
    target->padding = {left, top, right, bottom};
    return *this;
}

Node Node::clipped() const {
    target->clips = true;
    return *this;
}

Node Node::alpha(float opacity) const {
    target->alpha = opacity;
    return *this;
}

Node Node::color(Color fixed) const {
    // `get` searches the object and what lies below it. On a card with an icon it finds the card's
    // own box first, so the icon keeps its colour.
    get<Graphic>().setColor(fixed);
    return *this;
}

Node Node::radius(float units) const {
    get<Image>().radius = units;
    return *this;
}

Node Node::flat() const {
    get<Image>().shadow = 0;
    return *this;
}

Node Node::fadeRight(Color to) const {
    get<Image>().fade_to = to;
    return *this;
}

Node Node::fadeDown(Color to) const {
    get<Image>().fade_downward = true;
    // Sets just the direction here; the target colour is stored by `fadeRight`, which leaves the
    // direction as it is.
    return fadeRight(to);
}

Node Node::fontSize(float units) const {
    TextStyle& style = get<Text>().style;
    style.size = units;
    // Keeps the minimum from exceeding the size. With a minimum of 22, a size of 34 leaves it
    // alone, while a size of 18 lowers it to 18. A later, larger size doesn't raise it again.
    style.min_size = std::min(style.min_size, units);
    return *this;
}

Node Node::textAlign(Align x, Align y) const {
    get<Text>().align_x = x;
    get<Text>().align_y = y;
    return *this;
}

}  // namespace velmora::theme
