#include "platform/desktop/gl/objects.h"

#include <algorithm>

#include "platform/desktop/gl/graphics_device.h"

namespace velmora::gl {
namespace {

bool mipmapsOnProcessor() {
    // A renderer without a graphics card builds them by drawing each level, which stalls the
    // frame behind all that is being drawn; a box filter here costs a fraction of that.
    static const bool in_software = drawsInSoftware();
    return in_software;
}

/// The next smaller level: each pixel the mean of the two by two it covers, as GL's own.
Picture halved(const Picture& picture) {
    Picture smaller(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    const int right = picture.width - 1;
    const int bottom = picture.height - 1;
    for (int y = 0; y < smaller.height; ++y) {
        const int top = std::min(2 * y, bottom);
        const int below = std::min(top + 1, bottom);
        for (int x = 0; x < smaller.width; ++x) {
            const int left = std::min(2 * x, right);
            const int beside = std::min(left + 1, right);
            const glm::uvec4 sum =
                glm::uvec4(picture.at(left, top)) + glm::uvec4(picture.at(beside, top)) +
                glm::uvec4(picture.at(left, below)) + glm::uvec4(picture.at(beside, below));
            smaller.at(x, y) = Pixel((sum + 2u) / 4u);
        }
    }
    return smaller;
}

void upload(int level, const Picture& picture) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
}

}  // namespace

void attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers.
        reinterpret_cast<const void*>(offset));
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id());
}

void Texture::fill(const Picture& picture, Sampling sampling) {
    bind();
    upload(0, picture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    static_cast<GLint>(sampling.shrink_filter));
    if (sampling.shrink_filter == GL_LINEAR || sampling.shrink_filter == GL_NEAREST) return;
    if (!mipmapsOnProcessor()) return glGenerateMipmap(GL_TEXTURE_2D);
    Picture level = picture;
    for (int index = 1; level.width > 1 || level.height > 1; ++index) {
        level = halved(level);
        upload(index, level);
    }
}

}  // namespace velmora::gl
