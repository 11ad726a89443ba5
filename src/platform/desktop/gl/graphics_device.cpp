/*
 * Answers what the current context draws with and how much memory of its own that has. Everything
 * rests on the renderer's name: a name that marks software drawing ends the memory question at
 * once, otherwise the driver is asked first and the kernel second. Nothing is cached, so each call
 * asks again.
 */
#include "platform/desktop/gl/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/services/device.h"

namespace velmora::gl {

std::string deviceName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    // OpenGL gives null when no context is current; the name then matches no software renderer.
    return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

bool drawsInSoftware() {
    const std::string name = deviceName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

namespace {

/// Of GL_NVX_gpu_memory_info, in kilobytes.
constexpr GLenum kDedicatedMemoryNvx = 0x9047;
constexpr int kKilobytesPerMegabyte = 1024;

bool hasExtension(std::string_view wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* name = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (name && reinterpret_cast<const char*>(name) == wanted) return true;
    }
    return false;
}

/// What the kernel states of the largest graphics card's own memory, or 0.
int statedMemoryMb() {
    long long largest = 0;
    std::error_code failed;
    for (const auto& node : std::filesystem::directory_iterator("/sys/class/drm", failed)) {
        std::ifstream stated(node.path() / "device/mem_info_vram_total");
        long long bytes = 0;
        // An entry without such a file fails to read and leaves the maximum alone; a missing
        // directory gives no entries, so the result is 0.
        if (stated >> bytes) largest = std::max(largest, bytes);
    }
    return static_cast<int>(largest >> 20);
}

}  // namespace

int deviceMemoryMb() {
    // Comes first because the kernel may still list a card that is not drawing.
    if (drawsInSoftware()) return 0;
    if (hasExtension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(kDedicatedMemoryNvx, &kilobytes);
        if (kilobytes > 0) return kilobytes / kKilobytesPerMegabyte;
    }
    // Built-in graphics share the system's memory and state no figure of their own.
    return statedMemoryMb();
}

}  // namespace velmora::gl
