#include "platform/desktop/gl/graphics_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/services/device.h"

namespace velmora::gl {

std::string deviceName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

bool drawsInSoftware() {
    const std::string name = deviceName();
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

int deviceMemoryMb() {
    // Where the kernel states no figure, take the share that built-in graphics usually get.
    constexpr int kSharedMemoryDivisor = 8;
    if (drawsInSoftware()) return 0;
    std::ifstream stated("/sys/class/drm/renderD128/device/mem_info_vram_total");
    long long bytes = 0;
    if (stated >> bytes) return static_cast<int>(bytes >> 20);
    return device::systemMemoryMb() / kSharedMemoryDivisor;
}

}  // namespace velmora::gl
