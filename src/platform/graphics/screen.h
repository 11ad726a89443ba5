#pragma once

#include <functional>

#include "platform/graphics/picture.h"

namespace velmora {

struct DrawStatistics {
    int draw_calls = 0;
    int triangles = 0;

    void count(int triangles_drawn) {
        ++draw_calls;
        triangles += triangles_drawn;
    }
};

/// A part of the window in whole pixels, from its lower left corner.
struct PixelBox {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool operator==(const PixelBox&) const = default;
};

/// The window, or what stands in for it.
namespace screen {

/// In pixels; 1280 x 720 until a back end or a test sets it.
glm::ivec2 size();
void setSize(glm::ivec2 pixels);

/// The frame just drawn; call it from a routine that has waited for the end of the frame. Black
/// when nothing is drawn.
Picture capture();
/// For back ends; an empty function takes it back.
void setCapture(std::function<Picture()> read);

/// Of the last frame drawn, shadows and widgets included.
DrawStatistics& statistics();

}  // namespace screen
}  // namespace velmora
