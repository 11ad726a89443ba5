#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "platform/graphics/picture.h"

/// Owners of OpenGL objects. Each needs a current context from its creation to its end.
namespace velmora::gl {

/// The name of an object that OpenGL makes with `Generate` and frees with `Delete`.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Name() { Delete(1, &name); }

    GLuint id() const { return name; }

private:
    GLuint name = 0;
};

using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

class Buffer : public Name<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds the buffer to `target` and replaces its contents.
    template <class Items>
    void fill(GLenum target, const Items& items, GLenum usage = GL_STATIC_DRAW) {
        const auto bytes = std::as_bytes(std::span(items));
        glBindBuffer(target, id());
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
};

class VertexArray : public Name<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void bind() const { glBindVertexArray(id()); }
};

/// Feeds a shader input from the bound array buffer. Whole-number types arrive scaled to 0..1.
void attribute(GLuint location, int components, GLenum type, std::size_t stride,
               std::size_t offset);

struct Sampling {
    GLenum wrap = GL_CLAMP_TO_EDGE;
    /// A mipmap filter makes `Texture::fill` build the smaller levels.
    GLenum shrink_filter = GL_LINEAR;
};

class Texture : public Name<glGenTextures, glDeleteTextures> {
public:
    Texture() = default;
    Texture(const Picture& picture, Sampling sampling) { fill(picture, sampling); }

    void bind(int unit = 0) const;
    /// Binds to unit 0 and replaces the pixels. The picture's top row lies at v = 0.
    void fill(const Picture& picture, Sampling sampling);
};

}  // namespace velmora::gl
