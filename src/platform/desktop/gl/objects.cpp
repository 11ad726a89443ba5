#include "platform/desktop/gl/objects.h"

namespace velmora::gl {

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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    static_cast<GLint>(sampling.shrink_filter));
    if (sampling.shrink_filter != GL_LINEAR && sampling.shrink_filter != GL_NEAREST) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace velmora::gl
