#pragma once

#include "platform/desktop/gl/objects.h"
#include "platform/graphics/screen.h"

namespace velmora::gl {

/// Colour and depth to draw into in place of a window.
class RenderTarget {
public:
    /// With `samples` above 0 the target smooths edges and must be copied before it is read.
    explicit RenderTarget(glm::ivec2 size, int samples = 0);

    GLuint id() const { return framebuffer.id(); }
    glm::ivec2 size() const { return extent; }

    /// Copies the colour, or that of a part, to a framebuffer of the same size, and leaves that
    /// one bound.
    void copyTo(GLuint destination) const;
    void copyTo(GLuint destination, const PixelBox& part) const;

private:
    glm::ivec2 extent;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer framebuffer;
};

/// Colour in a texture that is drawn into through a framebuffer of its own and then sampled, its
/// edges clamped; with `depth` beside it where given.
struct TextureTarget {
    TextureTarget(glm::ivec2 size, GLint filter, const Renderbuffer* depth = nullptr);

    Texture color;
    Framebuffer framebuffer;
};

/// The pixels of the bound framebuffer.
Picture readPixels(glm::ivec2 size);

}  // namespace velmora::gl
