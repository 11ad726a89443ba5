/*
 * Converts pictures between encoded bytes and four-channel pixels, and resizes them, with the stb
 * libraries. Pixels lie tightly packed in one vector, so its memory is passed to the libraries
 * directly, with a row stride of 0 meaning no padding.
 */
#include "platform/graphics/picture.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/storage/files.h"

namespace velmora {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

}  // namespace

// The cast comes before the product, so that it is computed in the wider type.
Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Picture Picture::decode(std::string_view bytes) {
    int width = 0;
    int height = 0;
    // The pointer frees the library's memory on each way out, also if making the picture throws.
    // Asking for four channels makes the result match `Pixel` whatever the file holds; without
    // alpha in the file, pixels are opaque.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!decoded) {
        throw std::runtime_error(fmt::format("Unreadable picture: {}", stbi_failure_reason()));
    }
    Picture picture(width, height);
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * sizeof(Pixel));
    return picture;
}

Picture Picture::resized(int new_width, int new_height) const {
    Picture result(new_width, new_height);
    // The sRGB variant blends in linear light, and naming the alpha channel weights colours by
    // opacity, so the hidden colour of clear pixels does not bleed into edges.
    stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                            reinterpret_cast<unsigned char*>(result.pixels.data()), new_width,
                            new_height, 0, kChannels, kAlphaChannel, 0);
    return result;
}

std::string Picture::encodePng() const {
    std::string bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and gets the
    // string through the context argument.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), 0);
    return bytes;
}

void Picture::savePng(const std::filesystem::path& file) const {
    // In one step, so that a full disk leaves no broken picture behind.
    files::write(file, asBytes(encodePng()));
}

}  // namespace velmora
