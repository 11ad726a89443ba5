/*
 * Draws a scene larger than asked and shrinks each capture to the picture's size, which smooths
 * its edges.
 */
#include "content/kit/studio.h"

#include "platform/graphics/quality.h"
#include "platform/graphics/screen.h"

namespace velmora {

namespace {

std::mutex engine_mutex;

}  // namespace

// The lock is the first member, so it is taken before the engine exists and released after the
// engine is gone.
Studio::Studio(glm::ivec2 picture_size, int oversampling)
    : turn(engine_mutex), size(picture_size), backend(picture_size * oversampling) {
    quality::setLevel(quality::kLevels - 1);
    quality::setShadows(true);
}

Picture Studio::photograph() {
    engine.runFrame();
    return screen::capture().resized(size.x, size.y);
}

}  // namespace velmora
