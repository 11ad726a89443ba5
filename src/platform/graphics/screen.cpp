/*
 * Keeps the window's size, the frame reader and the draw counts as state shared by the whole
 * program.
 */
#include "platform/graphics/screen.h"

namespace velmora::screen {
namespace {

glm::ivec2 current_size{1280, 720};
std::function<Picture()> read_frame;

}  // namespace

glm::ivec2 size() {
    return current_size;
}

void setSize(glm::ivec2 pixels) {
    // Each axis is at least 1: (0, 720) becomes (1, 720).
    current_size = glm::max(pixels, 1);
}

Picture capture() {
    return read_frame ? read_frame() : Picture(current_size.x, current_size.y, {0, 0, 0, 255});
}

void setCapture(std::function<Picture()> read) {
    read_frame = std::move(read);
}

DrawStatistics& statistics() {
    static DrawStatistics last_frame;
    return last_frame;
}

}  // namespace velmora::screen
