#pragma once

#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace velmora::theme {

/// A widget while a layout builds it. Each setter returns the node, and a node converts to a `Ref`
/// to its object or to the first component of the wanted type on or below it:
///
///     Node bar = row(card, "Gems").height(64).padding(24, 0);
///     icon(bar, "diamond").color(kGemBlue);
///     controller.gemText = text(bar, "GemCount", Role::Strong).flex();
class Node {
public:
    /// Makes the object a widget if it is none yet.
    Node(Object& object);

    Object& object() const { return target->object(); }
    Widget& widget() const { return *target; }
    template <class T, class... Args>
    T& add(Args&&... arguments) const {
        return object().add<T>(std::forward<Args>(arguments)...);
    }
    /// Throws when there is none.
    template <class T>
    T& get() const {
        return *object().componentInTree<T>();
    }
    operator Ref<Object>() const { return object(); }
    template <std::derived_from<Component> T>
    operator Ref<T>() const {
        return get<T>();
    }

    Node named(std::string name) const;
    Node hidden() const;

    // Its own size and place. By default it fills its slot; in a row or column that slot is as
    // long as its content needs.
    Node width(float units) const;
    Node height(float units) const;
    Node size(float width, float height) const;
    Node size(float side) const { return size(side, side); }
    /// Takes this share of the room left in its row or column.
    Node flex(float share = 1) const;
    /// On an axis that it does not fill, it is as large as its content unless given a size.
    Node align(Align x, Align y) const;
    Node centred() const { return align(Align::Centre, Align::Centre); }
    Node margin(float all) const { return margin(all, all); }
    Node margin(float x, float y) const { return margin(x, y, x, y); }
    Node margin(float left, float top, float right, float bottom) const;
    /// Pins it to a side or corner of its parent, outside the parent's flow and padding.
    Node pin(Align x, Align y, float distance = 0) const;
    /// Fills the part of an overlay between two corners, as fractions from its bottom left.
    Node region(Vec2 from, Vec2 to) const;
    /// Centres it on a point of an overlay, as fractions from its bottom left.
    Node at(Vec2 point) const { return region(point, point).centred(); }

    // How it arranges its children. By default they lie over one another.
    Node asRow(float gap) const;
    Node asColumn(float gap) const;
    Node asGrid(int columns, float row_height = Widget::kAuto) const;
    Node gap(float units) const;
    Node justify(Align where) const;
    Node padding(float all) const { return padding(all, all); }
    Node padding(float x, float y) const { return padding(x, y, x, y); }
    Node padding(float left, float top, float right, float bottom) const;
    /// Hides whatever of its children lies outside it.
    Node clipped() const;

    // Its look.
    Node alpha(float opacity) const;
    /// Of its box, icon, text or line, whatever the background.
    Node color(Color fixed) const;
    Node radius(float units) const;
    /// Takes the shadow off a card or button, for one that lies on another card.
    Node flat() const;
    Node fadeRight(Color to) const;
    Node fadeDown(Color to) const;
    Node fontSize(float units) const;
    Node textAlign(Align x, Align y = Align::Centre) const;
    Node centreText() const { return textAlign(Align::Centre); }

private:
    Widget* target;
};

}  // namespace velmora::theme
