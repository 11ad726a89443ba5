#pragma once

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace velmora {

class Painter;
namespace ui {
class Fingerprint;
}

/// Lets the children of its widget outgrow it and be moved by drag and wheel: sideways in a row,
/// up and down otherwise. A flick runs on for a moment.
class ScrollView : public Component {
public:
    bool sideways() const;
    /// How far the content is moved from its start, in canvas units.
    float offset() const { return scrolled; }
    /// How far it can be moved, as of the last layout.
    float range() const { return std::max(content_length - view_length, 0.0f); }
    void scrollTo(float offset);
    /// How far one wheel notch moves it: its first item and the gap after it, a card row in a
    /// list of cards, and never more than the view.
    float notch() const;
    /// Scrolls just far enough to show something inside it. Lays the canvas out.
    void reveal(const Object& inside);

    /// The layout reports how long the view and its content are.
    void measured(float view, float content);
    /// A finger moves the content by `distance` in this frame.
    void drag(float distance);
    void letGo() { dragging = false; }
    void paintThumb(Painter& painter, const Rect& area, float scale) const;
    /// Adds all that `paintThumb` reads of it.
    void addLook(ui::Fingerprint& look) const;

private:
    void Update() override;

    float scrolled = 0;
    float view_length = 0;
    float content_length = 0;
    float speed = 0;
    bool dragging = false;
};

}  // namespace velmora
