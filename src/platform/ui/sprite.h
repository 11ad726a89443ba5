#pragma once

#include <memory>
#include <string>

namespace velmora {

class FieldReader;
struct Texture;

/// What an `Image` shows: a Material icon by name, a picture, or neither.
struct Sprite {
    std::string icon;
    std::shared_ptr<const Texture> picture;

    Sprite() = default;
    Sprite(const char* icon_name) : icon(icon_name) {}
    Sprite(std::string icon_name) : icon(std::move(icon_name)) {}
    Sprite(std::shared_ptr<const Texture> texture) : picture(std::move(texture)) {}

    bool empty() const { return icon.empty() && !picture; }
    bool operator==(const Sprite&) const = default;
};

/// An icon's name such as "train", a picture's file such as "thumbnails/kestrel.png", or null.
void readField(const FieldReader& in, Sprite& out);

}  // namespace velmora
