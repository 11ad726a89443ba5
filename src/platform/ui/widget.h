#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace velmora {

class Canvas;
class Control;
class Graphic;
class ScrollView;

/// `Start` is the left or the top. A widget of fixed size that is told to fill is centred.
enum class Align { Fill, Start, Centre, End };

/// How a widget arranges its active children.
enum class Flow { Overlay, Row, Column, Grid };

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    VELMORA_FIELDS(Insets, left, top, right, bottom);
    Vec2 total() const { return {left + right, top + bottom}; }
};

/// Makes its object a rectangle of a canvas. Lengths are canvas units. The layout gives it its
/// place; the object's local x and y then shift it from there, and its local scale scales it about
/// its centre, children and all. So a centred widget has its local position as coordinates.
class Widget : public Component {
public:
    /// As a width or height: as large as the content needs, or as the alignment makes it.
    static constexpr float kAuto = -1;

    Vec2 size{kAuto};
    Align align_x = Align::Fill;
    Align align_y = Align::Fill;
    Insets margin;
    /// Its share of the room that is left in a row or column.
    float flex = 0;
    /// In an overlay, the part of the parent in which it is placed, as fractions. May be a point.
    Rect region{{0, 0}, {1, 1}};
    /// Placed as in an overlay, whatever the parent's flow and padding, and takes no room.
    bool floating = false;

    Flow flow = Flow::Overlay;
    Insets padding;
    float gap = 0;
    /// Where the children of a row or column stand when they leave room.
    Align justify = Align::Start;
    int columns = 1;
    /// Of a grid; with `kAuto` its rows share the height.
    float row_height = kAuto;

    /// Fades the widget and all in it.
    float alpha = 1;
    /// Nothing in it is drawn or pressed outside it.
    bool clips = false;
    /// Presses do not reach what lies beneath. Controls always take them.
    bool blocks_pointer = false;

    VELMORA_FIELDS(Widget, size, align_x, align_y, margin, flex, region, floating, flow, padding,
                   gap, justify, columns, row_height, alpha, clips, blocks_pointer);

    /// Where the last layout put it on its canvas, before any shift, scale or scrolling.
    Rect area;

    /// Its size as things stand now. Lays its canvas out.
    Vec2 currentSize();

    /// The components of its object that the layout and the painting ask for, and the widgets of
    /// its active children in sibling order. Looked up again whenever the hierarchy changes.
    struct Parts {
        Graphic* graphic = nullptr;
        Control* control = nullptr;
        ScrollView* view = nullptr;
        Canvas* canvas = nullptr;
        std::vector<Widget*> children;
    };
    const Parts& parts() const;

private:
    mutable Parts found_parts;
    mutable std::uint64_t parts_revision = 0;
    mutable const Object* parts_owner = nullptr;
};

/// Calls `visit` with the widget of each active child of `parent`, in sibling order. `visit` must
/// not change the hierarchy.
void forEachChildWidget(const Widget& parent, const std::function<void(Widget&)>& visit);

}  // namespace velmora
