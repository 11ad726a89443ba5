#pragma once

#include "platform/ui/sprite.h"
#include "theme/node.h"
#include "theme/palette.h"

namespace velmora {
class Button;
}

/// A control's own object holds its `Image`; captions and icons are its children "Caption" and
/// "Icon". Give the main action `.color(kYellow)`.
namespace velmora::theme {

/// An empty card that can be pressed; fill it like any other node.
Node cardButton(Node parent, std::string name);
/// A localised caption, after an icon if one is given. Also serves as a tab. With an empty key the
/// caption is for code to fill in.
Node button(Node parent, std::string name, std::string key, Sprite symbol = {});
/// A square with an icon.
Node iconButton(Node parent, std::string name, Sprite symbol, float size = kTouchSize);
/// An icon above a small caption.
Node tileButton(Node parent, std::string name, std::string key, Sprite symbol,
                float icon_size = 56);

/// Navy or white; captions and icons follow by themselves.
void setSelected(Button& button, bool selected);
/// Marks one of the buttons, or none for an index outside them.
void selectOnly(const std::vector<Ref<Button>>& buttons, int index);

/// A `Toggle` that looks like a sliding switch.
Node toggleSwitch(Node parent, std::string name, bool on = false);
/// The same with a word before it that says what its state means ("Light traffic"), for a switch
/// whose name alone does not tell which way it is set.
Node statedSwitch(Node parent, std::string name, std::string on_key, std::string off_key);
Node slider(Node parent, std::string name, float min_value, float max_value);

}  // namespace velmora::theme
