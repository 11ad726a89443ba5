#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/ui/rect.h"

namespace velmora {
class Control;
class Object;
class Text;
}  // namespace velmora

/// What the screen shows right now, in window pixels from the bottom left. Each query lays the
/// canvases out afresh and needs no picture.
namespace velmora::ui {

/// The rectangle of the widget on `object`, even while its canvas is hidden.
Rect screenRect(const Object& object);

/// The objects whose widgets are shown and at least partly in view, in the order of drawing.
std::vector<Ref<Object>> shownObjects();
bool isShown(const Object& object);

/// The widget that a press there stops at; absent where it falls through to the scene.
Ref<Object> objectAt(Vec2 point);
/// The control that such a press goes to, interactable or not.
Ref<Control> controlAt(Vec2 point);

/// The texts in view that do not fit their boxes.
std::vector<Ref<Text>> clippedTexts();

/// Sets the local position of `moved` so that its centre lies on that of `target`, which may be on
/// another canvas.
void centreOn(Object& moved, const Object& target);

}  // namespace velmora::ui
