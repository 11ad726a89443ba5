/*
 * Keeps a picture as file bytes until its pixels are first asked for, then holds the decoded
 * picture instead.
 */
#include "platform/graphics/texture.h"

#include <stb_image.h>

#include <utility>

namespace velmora {

Asset<Texture> Texture::load(AssetLibrary& library, std::string_view file) {
    return std::make_shared<Texture>(std::string(asText(library.read(file))));
}

const Picture& Texture::picture() const {
    if (!decoded) {
        // Set before decoding: the bytes are given up by then, so if decode throws, later calls
        // find this pixel.
        decoded = Picture(1, 1, Pixel(128, 128, 128, 255));
        decoded = Picture::decode(std::exchange(encoded, {}));
    }
    return *decoded;
}

Vec2 Texture::size() const {
    if (decoded) return {decoded->width, decoded->height};
    glm::ivec2 size(1);
    stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                          static_cast<int>(encoded.size()), &size.x, &size.y, nullptr);
    return size;
}

}  // namespace velmora
