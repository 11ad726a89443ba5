#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// Red, green, blue and straight alpha, a byte each.
using Pixel = glm::u8vec4;

inline Pixel toPixel(Vec4 color) {
    return Pixel(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// Pixels in memory, row by row from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int width, int height, Pixel fill = Pixel(0));

    /// From the bytes of a PNG or JPEG file; throws if they are neither.
    static Picture decode(std::string_view bytes);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Filtered to another size. Drawing large and shrinking gives smooth edges.
    Picture resized(int new_width, int new_height) const;
    std::string encodePng() const;
    /// Replaces the file in one step. Throws if it cannot be written, leaving none.
    void savePng(const std::filesystem::path& file) const;
};

}  // namespace velmora
