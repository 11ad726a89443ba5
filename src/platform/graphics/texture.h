#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/graphics/picture.h"

namespace velmora {

/// A picture for materials and widgets to show. It never changes, and is always held by a shared
/// pointer: the device keeps its copy for as long as the texture lives.
struct Texture : std::enable_shared_from_this<Texture> {
    explicit Texture(Picture picture) : decoded(std::move(picture)) {}
    /// From the bytes of a PNG or JPEG file, which are decoded when first needed.
    explicit Texture(std::string file_bytes) : encoded(std::move(file_bytes)) {}

    static Asset<Texture> load(AssetLibrary& library, std::string_view file);

    /// A file that cannot be read throws once, and is one grey pixel from then on.
    const Picture& picture() const;
    /// Known without decoding.
    Vec2 size() const;

private:
    mutable std::string encoded;
    mutable std::optional<Picture> decoded;
};

}  // namespace velmora
