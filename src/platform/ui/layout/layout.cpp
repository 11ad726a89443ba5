/*
 * Turns a tree of widgets into areas, with y growing upwards. Measuring runs from the leaves up
 * and writes nothing: a natural size is the larger of what the graphic and the children ask for.
 * Placing runs from the top down: `layOut` stores a widget's area, cuts it into slots and passes
 * each to `placeIn`, which measures the child and calls `layOut` for it in turn. Both divide a row
 * with the same `share`, so a text is measured at the width it then gets. Floating children take
 * no part in measuring and are placed last.
 */
#include "platform/ui/layout/layout.h"

#include <limits>
#include <numeric>

#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_view.h"

// Widths are settled first, since the height of a text depends on its width.
namespace velmora::ui {
namespace {

// Given to a graphic as its width when its natural width is asked for, so that no limit shortens
// the answer.
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

using Children = std::vector<Widget*>;

// Declared ahead because measuring is recursive: a widget's natural size asks for that of its
// children.
float naturalWidth(const Widget& widget);
float naturalHeight(const Widget& widget, float width);

Children flowingChildren(const Widget& parent) {
    Children children;
    for (Widget* child : parent.parts().children) {
        if (!child->floating) children.push_back(child);
    }
    return children;
}

Rect inset(const Rect& area, const Insets& by) {
    return {area.min + Vec2(by.left, by.bottom), area.max - Vec2(by.right, by.top)};
}

// Three children with a gap of 10 have 20 between them. The test for more than one also keeps the
// unsigned `count - 1` from wrapping at zero.
float gaps(const Widget& parent, std::size_t count) {
    return count > 1 ? parent.gap * static_cast<float>(count - 1) : 0;
}

float sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

// Zero or fewer columns count as one, since the cell sizes and row numbers are divided by this.
std::size_t gridColumns(const Widget& grid) {
    return static_cast<std::size_t>(std::max(grid.columns, 1));
}

// Rounds up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows, and no cells give 0.
std::size_t gridRows(const Widget& grid, std::size_t cells) {
    return (cells + gridColumns(grid) - 1) / gridColumns(grid);
}

float cellWidth(const Widget& grid, float room) {
    return (room - gaps(grid, gridColumns(grid))) / static_cast<float>(gridColumns(grid));
}

/// The width of `child` in a slot that is `room` wide, margins included.
float widthIn(const Widget& child, float room) {
    room -= child.margin.total().x;
    // A size of zero or more is fixed and wins over both alignment and room; a negative one leaves
    // the choice to the lines below.
    if (child.size.x >= 0) return child.size.x;
    if (child.align_x == Align::Fill) return room;
    // Content is narrowed to the room, but where there is none it keeps its natural width.
    return room > 0 ? std::min(naturalWidth(child), room) : naturalWidth(child);
}

float outerWidth(const Widget& child) {
    return naturalWidth(child) + child.margin.total().x;
}

float outerHeight(const Widget& child, float room) {
    return naturalHeight(child, widthIn(child, room)) + child.margin.total().y;
}

/// Shares `room` along an axis (0 is x). Flexible children take what is left; when there is too
/// little, those that are sized by their content give way in proportion.
std::vector<float> share(const Children& children, int axis, std::vector<float> wanted,
                         float room) {
    // With 300 of room, a fixed 100 and flexes of 1 and 3, the 200 left over is split into 50 and
    // 150. With 150 of room, a fixed 50 and contents of 120 and 80, 100 is lacking out of 200 that
    // can yield, so these shrink to 60 and 40.
    float total_flex = 0;
    float yielding = 0;
    const auto yields = [&](std::size_t i) { return children[i]->size[axis] < 0; };
    for (std::size_t i = 0; i < children.size(); ++i) {
        total_flex += children[i]->flex;
        // Cleared before the sum below, so that a flexible child counts neither as used room nor
        // as length that can yield.
        if (children[i]->flex > 0) wanted[i] = 0;
        if (yields(i)) yielding += wanted[i];
    }
    const float left = room - sum(wanted);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i]->flex > 0) {
            wanted[i] = std::max(left, 0.0f) * children[i]->flex / total_flex;
        } else if (left < 0 && yielding > 0 && yields(i)) {
            // The factor stops at zero when the fixed children alone exceed the room; the row or
            // column then overflows.
            wanted[i] *= std::max(1 + left / yielding, 0.0f);
        }
    }
    return wanted;
}

/// The length at which no child of a row or column gets less than it wants.
float lengthForAll(const Children& children, const std::vector<float>& wanted) {
    // The reverse of `share`: the neediest child sets the length per unit of flex. With 40 fixed,
    // flex 1 wanting 50 and flex 2 wanting 60, that is 50, so the length is 40 + 50 * 3 = 190, of
    // which `share` gives them 50 and 100. Callers add the gaps.
    float fixed = 0;
    float total_flex = 0;
    float per_flex = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        total_flex += children[i]->flex;
        if (children[i]->flex > 0) {
            per_flex = std::max(per_flex, wanted[i] / children[i]->flex);
        } else {
            fixed += wanted[i];
        }
    }
    return fixed + per_flex * total_flex;
}

std::vector<float> outerWidths(const Children& children) {
    std::vector<float> widths;
    for (const Widget* child : children) widths.push_back(outerWidth(*child));
    return widths;
}

std::vector<float> outerHeights(const Children& children, float room) {
    std::vector<float> heights;
    for (const Widget* child : children) heights.push_back(outerHeight(*child, room));
    return heights;
}

// The test matters because `std::ranges::max` must not be given an empty range.
float largest(const std::vector<float>& lengths) {
    return lengths.empty() ? 0 : std::ranges::max(lengths);
}

Vec2 graphicSize(const Widget& widget, float width) {
    Graphic* graphic = widget.parts().graphic;
    return graphic ? graphic->naturalSize(width) : Vec2(0);
}

float childrenWidth(const Widget& widget) {
    const Children children = flowingChildren(widget);
    const std::vector<float> widths = outerWidths(children);
    switch (widget.flow) {
        case Flow::Row: return lengthForAll(children, widths) + gaps(widget, children.size());
        case Flow::Grid:
            return largest(widths) * static_cast<float>(gridColumns(widget)) +
                   gaps(widget, gridColumns(widget));
        default: return largest(widths);
    }
}

// `room` is the width inside the padding. The result leaves the padding out, for the caller to
// add.
float childrenHeight(const Widget& widget, float room) {
    const Children children = flowingChildren(widget);
    switch (widget.flow) {
        case Flow::Row: {
            // The children's heights depend on their final widths, so the row is divided here just
            // as `placeAlong` will divide it.
            const std::vector<float> widths =
                share(children, 0, outerWidths(children), room - gaps(widget, children.size()));
            float height = 0;
            for (std::size_t i = 0; i < children.size(); ++i) {
                height = std::max(height, outerHeight(*children[i], widths[i]));
            }
            return height;
        }
        case Flow::Column:
            return lengthForAll(children, outerHeights(children, room)) +
                   gaps(widget, children.size());
        case Flow::Grid: {
            const std::size_t rows = gridRows(widget, children.size());
            const float height = widget.row_height >= 0
                                     ? widget.row_height
                                     : largest(outerHeights(children, cellWidth(widget, room)));
            return height * static_cast<float>(rows) + gaps(widget, rows);
        }
        default: return largest(outerHeights(children, room));
    }
}

// Padding surrounds the children but not the graphic, which is measured against the whole widget
// here and in `naturalHeight`.
float naturalWidth(const Widget& widget) {
    if (widget.size.x >= 0) return widget.size.x;
    return std::max(graphicSize(widget, kUnbounded).x,
                    childrenWidth(widget) + widget.padding.total().x);
}

float naturalHeight(const Widget& widget, float width) {
    if (widget.size.y >= 0) return widget.size.y;
    const Vec2 padding = widget.padding.total();
    return std::max(graphicSize(widget, width).y,
                    childrenHeight(widget, width - padding.x) + padding.y);
}

void placeIn(Widget& child, const Rect& slot) {
    const Rect room = inset(slot, child.margin);
    // `widthIn` takes the margin off by itself, so it gets the width of the slot and not that of
    // `room`.
    Vec2 size{widthIn(child, slot.width()), room.height()};
    if (child.size.y >= 0 || child.align_y != Align::Fill) {
        size.y = naturalHeight(child, size.x);
    }
    // Height that comes from content is cut to the room, while a fixed height may stick out of the
    // slot.
    if (child.size.y < 0 && room.height() > 0 && size.y > room.height()) size.y = room.height();
    // Margins wider than the slot would otherwise leave a negative size.
    size = glm::max(size, 0.0f);
    // Start means the top, as y grows upwards: in a room from 0 to 100, a height of 30 begins at
    // 70 for Start and at 0 for End.
    const Vec2 corner{room.min.x + alignedOffset(child.align_x, room.width() - size.x),
                      room.max.y - alignedOffset(child.align_y, room.height() - size.y) - size.y};
    layOut(child, {corner, corner + size});
}

void placeInRegion(Widget& child, const Rect& area) {
    placeIn(child, {area.at(child.region.min), area.at(child.region.max)});
}

void placeAlong(const Widget& parent, const Children& children, const Rect& inner) {
    const bool row = parent.flow == Flow::Row;
    const int axis = row ? 0 : 1;
    const float room = inner.size()[axis] - gaps(parent, children.size());
    const std::vector<float> lengths = share(
        children, axis, row ? outerWidths(children) : outerHeights(children, inner.width()), room);
    // Once a flexible child has taken the spare room, nothing is left for `justify` to shift. When
    // the content overflows, the spare room is negative, and centring lets it stick out equally at
    // both ends.
    float at = alignedOffset(parent.justify, room - sum(lengths));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float end = at + lengths[i];
        // A row advances from the left edge, a column downwards from the top one. Across the axis
        // each slot spans the whole of `inner`.
        placeIn(*children[i],
                row ? Rect{{inner.min.x + at, inner.min.y}, {inner.min.x + end, inner.max.y}}
                    : Rect{{inner.min.x, inner.max.y - end}, {inner.max.x, inner.max.y - at}});
        at = end + parent.gap;
    }
}

void placeInGrid(const Widget& grid, const Children& children, const Rect& inner) {
    // At least one row, as the height is divided by this even when there are no children.
    const std::size_t rows = std::max<std::size_t>(gridRows(grid, children.size()), 1);
    const Vec2 cell{cellWidth(grid, inner.width()),
                    grid.row_height >= 0
                        ? grid.row_height
                        : (inner.height() - gaps(grid, rows)) / static_cast<float>(rows)};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Whole-number division finds the cell: in 3 columns, child 4 goes to column 1 of row 1,
        // counted from zero.
        const Vec2 step = Vec2(i % gridColumns(grid), i / gridColumns(grid)) * (cell + grid.gap);
        const Vec2 corner{inner.min.x + step.x, inner.max.y - step.y - cell.y};
        placeIn(*children[i], {corner, corner + cell});
    }
}

/// Lengthens `inner` until the content fits, and tells the view.
Rect scrolledArea(const Widget& widget, ScrollView& view, Rect inner) {
    const Vec2 padding = widget.padding.total();
    // Only the right or the bottom edge moves, so the content still begins at the top left.
    // `layOut` must have stored `widget.area` before this, as the visible length is read from it.
    // Both lengths given to the view include the padding.
    if (view.sideways()) {
        inner.max.x = inner.min.x + std::max(inner.width(), childrenWidth(widget));
        view.measured(widget.area.width(), inner.width() + padding.x);
    } else {
        inner.min.y = inner.max.y - std::max(inner.height(), childrenHeight(widget, inner.width()));
        view.measured(widget.area.height(), inner.height() + padding.y);
    }
    return inner;
}

}  // namespace

// Spare room of 40 gives 0 for Start, 40 for End and 20 for the rest. Fill is among the rest, so a
// child of fixed size that is set to fill ends up in the middle.
float alignedOffset(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

void layOut(Widget& widget, const Rect& area) {
    widget.area = area;
    Rect inner = inset(area, widget.padding);
    if (ScrollView* view = widget.parts().view) {
        inner = scrolledArea(widget, *view, inner);
    }
    const Children children = flowingChildren(widget);
    if (widget.flow == Flow::Overlay) {
        for (Widget* child : children) placeInRegion(*child, inner);
    } else if (widget.flow == Flow::Grid) {
        placeInGrid(widget, children, inner);
    } else {
        placeAlong(widget, children, inner);
    }
    // Floating children are placed against the full area, so neither the padding nor the
    // lengthening for a scroll view affects them.
    for (Widget* child : widget.parts().children) {
        if (child->floating) placeInRegion(*child, area);
    }
}

}  // namespace velmora::ui
