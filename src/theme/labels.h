#pragma once

#include "platform/ui/sprite.h"
#include "theme/node.h"
#include "theme/palette.h"

/// Texts and icons are dark, and turn light by themselves on a dark box such as a selected button.
namespace velmora::theme {

enum class Role {
    /// 72, bold: a speed, a score.
    Display,
    /// 48, bold capitals.
    Title,
    /// 38, bold.
    Heading,
    /// 30, bold capitals: what a button says.
    Action,
    /// 30, bold.
    Strong,
    /// 30.
    Body,
    /// 26, quiet.
    Note,
    /// 22, quiet capitals: above a value, below an icon.
    Caption,
};

/// A text that follows the language; its object is named after the key.
Node label(Node parent, std::string key, Role role = Role::Body);
/// A text that code fills in.
Node text(Node parent, std::string name, Role role = Role::Body, std::string initial = "");

/// A square that shows a Material icon such as "train", or any other sprite.
Node icon(Node parent, Sprite sprite, float size = kIconSize);
/// A rounded rectangle that its sprite covers; empty until it has one.
Node picture(Node parent, std::string name, Sprite sprite = {});

}  // namespace velmora::theme
