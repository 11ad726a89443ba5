#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace velmora::gl {

/// A linked pair of shaders. Needs a current context from its creation to its end.
class Program {
public:
    /// The sources come without version and precision lines. `prelude` goes before both.
    /// Throws with the compiler's message.
    Program(std::string_view vertex_source, std::string_view fragment_source,
            std::string_view prelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name); }

    // These set a uniform of the program in use, and pass over one that it does not have.
    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, Vec2 value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, const Mat4& value);
    void set(const char* uniform, std::span<const Vec4> values);

    /// Reads the uniform block from the buffer at a binding point.
    void bindBlock(const char* block, GLuint binding) const;

private:
    GLint locate(const char* uniform);

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace velmora::gl
