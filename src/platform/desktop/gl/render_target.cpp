/*
 * Makes framebuffers to draw into and moves their pixels onward. One kind draws into renderbuffers
 * and passes its colour on by a blit, the other draws into a texture that later passes can sample.
 * Both constructors leave their framebuffer bound and throw if it is incomplete. Reading back
 * works on whatever framebuffer is bound.
 */
#include "platform/desktop/gl/render_target.h"

#include <stdexcept>

namespace velmora::gl {
namespace {

/// Of the bound framebuffer.
void checkComplete() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot draw a picture of this size.");
    }
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : extent(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, id());
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
        // With 0 samples this gives plain storage, so one call serves both cases.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    checkComplete();
}

void RenderTarget::copyTo(GLuint destination) const {
    copyTo(destination, {{}, extent});
}

void RenderTarget::copyTo(GLuint destination, const PixelBox& part) const {
    // The blit takes two opposite corners, not a size: a corner of (10, 20) with a size of (30,
    // 40) ends at (40, 60). Source and destination boxes are the same, as OpenGL ES demands when
    // the source is multisampled.
    const glm::ivec2 end = part.corner + part.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(part.corner.x, part.corner.y, end.x, end.y, part.corner.x, part.corner.y,
                      end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

TextureTarget::TextureTarget(glm::ivec2 size, GLint filter, const Renderbuffer* depth) {
    color.bind();
    // This storage cannot be resized, so another size needs a new target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, scaling, filter);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.id(), 0);
    if (depth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  depth->id());
    }
    checkComplete();
}

Picture readPixels(glm::ivec2 size) {
    Picture picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first, while a picture starts at the top. Of five rows, 0 swaps
    // with 4 and 1 with 3; row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        Pixel* row = &picture.at(0, y);
        std::swap_ranges(row, row + size.x, &picture.at(0, size.y - 1 - y));
    }
    return picture;
}

}  // namespace velmora::gl
