#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace velmora {

class Painter;
namespace ui {
class Fingerprint;
}

/// What a widget shows, beneath its children. One to an object. The object's local rotation about
/// z turns it, and disabling it hides it.
class Graphic : public Component {
public:
    /// Where and how it is drawn in this frame.
    struct Surface {
        /// Window pixels.
        Rect area;
        /// The same rectangle's size in canvas units.
        Vec2 size;
        /// Pixels to a canvas unit.
        float scale;
        Color color;
    };

    Color color;
    /// Takes the place of `color` on a dark background, so that a caption follows its button.
    std::optional<Color> color_on_dark;

    VELMORA_FIELDS(Graphic, color, color_on_dark);

    /// Sets the colour for every background.
    void setColor(Color fixed) {
        color = fixed;
        color_on_dark.reset();
    }

    virtual void paint(Painter& painter, const Surface& surface) = 0;
    /// The room that it needs when it may be `width` wide.
    virtual Vec2 naturalSize([[maybe_unused]] float width) { return {}; }
    /// Whether it is the background of the widget's children.
    virtual bool isBackground() const { return false; }

    /// Adds all that `paint` reads of it. One that cannot tell is painted again in every frame.
    virtual void addLook(ui::Fingerprint& look) const;
    /// Adds all that `naturalSize` reads of it.
    virtual void addSizeInputs([[maybe_unused]] ui::Fingerprint& inputs) const {}
};

}  // namespace velmora
