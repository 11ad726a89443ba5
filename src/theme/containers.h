#pragma once

#include "theme/node.h"
#include "theme/palette.h"

namespace velmora::theme {

/// Makes `object` a canvas.
Node canvas(Object& object, int sorting_order = 0);

/// Invisible; its children lie over one another.
Node group(Node parent, std::string name);
Node row(Node parent, std::string name, float gap = kGap);
Node column(Node parent, std::string name, float gap = kGap);
/// With `Widget::kAuto` the rows share the grid's height.
Node grid(Node parent, std::string name, int columns, float row_height = Widget::kAuto);
/// Takes up the room that is left in a row or column.
Node spacer(Node parent);

/// A plain box that presses fall through.
Node box(Node parent, std::string name, Color color, float radius = 0);
/// A square box that stops presses: a screen's background, a bar.
Node panel(Node parent, std::string name, Color color);
/// A rounded box with a soft shadow, which stops presses.
Node card(Node parent, std::string name, Color color = kWhite);
/// A hairline across a column.
Node divider(Node parent);

/// Makes a row, column or grid scroll by drag and wheel. Its children are the list's items.
Node scrolling(Node list);
/// The same for a list of cards: it leaves their shadows whole.
Node scrollingCards(Node list);

/// Removes the items of a list. They leave the layout at once.
void clear(Node list);

struct Dialog {
    /// Covers the parent; show and hide this.
    Node veil;
    /// A column in the middle, as high as its content.
    Node card;
};
Dialog dialog(Node parent, std::string name, float width = 880);

}  // namespace velmora::theme
