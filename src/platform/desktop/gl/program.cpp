/*
 * Builds a shader program from two sources and hands values to its uniforms. The constructor
 * compiles and attaches both stages, links them and either leaves a usable program or throws with
 * the gathered messages. Each setter goes through one lookup that remembers locations, so OpenGL
 * is asked once for each uniform name.
 */
#include "platform/desktop/gl/program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace velmora::gl {
namespace {

// The version line must open an OpenGL ES 3.00 shader, so this goes before the prelude and the
// source.
constexpr std::string_view kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";

std::string messagesOf(GLuint name, decltype(glGetShaderInfoLog) read) {
    // A longer log is cut to 2047 characters; OpenGL always ends it with a zero.
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Compiles a stage and attaches it; gives the shader, to be detached once the program is linked,
/// and adds the compiler's messages to `messages`.
GLuint attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source,
              std::string& messages) {
    const std::string text = fmt::format("{}{}\n{}", kHeader, prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    messages += messagesOf(shader, glGetShaderInfoLog);
    // Goes with its detaching.
    glDeleteShader(shader);
    return shader;
}

}  // namespace

Program::Program(std::string_view vertex_source, std::string_view fragment_source,
                 std::string_view prelude)
    : name(glCreateProgram()) {
    std::string messages;
    // Braces evaluate in order, so the vertex stage's messages come before the fragment stage's.
    const std::array stages{attach(name, GL_VERTEX_SHADER, prelude, vertex_source, messages),
                            attach(name, GL_FRAGMENT_SHADER, prelude, fragment_source, messages)};
    glLinkProgram(name);
    // The linked program needs its stages no more; attached, each would keep its compiled form
    // for as long as the program lives.
    for (const GLuint shader : stages) glDetachShader(name, shader);
    GLint linked = GL_FALSE;
    // A stage that failed to compile makes the link fail too, so this one check covers all three
    // steps.
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    messages += messagesOf(name, glGetProgramInfoLog);
    // The destructor does not run for a constructor that throws, so the program is freed here.
    glDeleteProgram(name);
    throw std::runtime_error("A shader does not compile: " + messages);
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::set(const char* uniform, int value) {
    glUniform1i(locate(uniform), value);
}

void Program::set(const char* uniform, float value) {
    glUniform1f(locate(uniform), value);
}

void Program::set(const char* uniform, Vec2 value) {
    glUniform2fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec3 value) {
    glUniform3fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, Vec4 value) {
    glUniform4fv(locate(uniform), 1, &value.x);
}

void Program::set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::set(const char* uniform, std::span<const Vec4> values) {
    glUniform4fv(locate(uniform), static_cast<GLsizei>(values.size()),
                 reinterpret_cast<const float*>(values.data()));
}

void Program::bindBlock(const char* block, GLuint binding) const {
    const GLuint index = glGetUniformBlockIndex(name, block);
    // A block that the program lacks or does not use has no index, and binding it would be an
    // OpenGL error.
    if (index != GL_INVALID_INDEX) glUniformBlockBinding(name, index, binding);
}

// A missing uniform is remembered as -1, which the glUniform calls ignore. The map compares with
// string views, so a name already known costs no new string.
GLint Program::locate(const char* uniform) {
    const auto known = locations.find(std::string_view(uniform));
    if (known != locations.end()) return known->second;
    return locations[uniform] = glGetUniformLocation(name, uniform);
}

}  // namespace velmora::gl
