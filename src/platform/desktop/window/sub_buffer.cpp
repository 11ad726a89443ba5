/*
 * Looks for GLX's call that copies part of the back buffer to the window, and wraps it. The search
 * goes step by step from a loaded library through its functions and the current context to the
 * extension, and gives nothing as soon as a step fails. It therefore needs the window's context to
 * be current beforehand.
 */
#include "platform/desktop/window/sub_buffer.h"

#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace velmora {
namespace {

/// As GLX names it.
constexpr int kScreenOfContext = 0x800C;
constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

/// GLX's library, if the process has loaded it: one that has not cannot own the context.
void* loadedGlx() {
    for (const char* name : {"libGLX.so.0", "libGL.so.1"}) {
        // RTLD_NOLOAD loads nothing, but a handle it finds still counts as a reference and needs
        // its dlclose.
        if (void* const library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD)) return library;
    }
    return nullptr;
}

// Compares whole words, since one extension's name may begin another's. After the last word `find`
// gives npos, which is clamped to the length and ends the loop.
bool listed(std::string_view extensions, std::string_view wanted) {
    for (std::size_t start = 0; start < extensions.size();) {
        const std::size_t end = std::min(extensions.find(' ', start), extensions.size());
        if (extensions.substr(start, end - start) == wanted) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<SubBufferCopy> SubBufferCopy::find() {
    const std::shared_ptr<void> library(loadedGlx(), [](void* handle) {
        if (handle) dlclose(handle);
    });
    if (!library) return std::nullopt;
    const auto symbol = [&library](const char* name) { return dlsym(library.get(), name); };
    const auto current_context = reinterpret_cast<void* (*)()>(symbol("glXGetCurrentContext"));
    const auto display = reinterpret_cast<GetDisplay>(symbol("glXGetCurrentDisplay"));
    const auto drawable = reinterpret_cast<GetDrawable>(symbol("glXGetCurrentDrawable"));
    const auto query_context =
        reinterpret_cast<int (*)(void*, void*, int, int*)>(symbol("glXQueryContext"));
    const auto extensions =
        reinterpret_cast<const char* (*)(void*, int)>(symbol("glXQueryExtensionsString"));
    const auto address =
        reinterpret_cast<void* (*)(const unsigned char*)>(symbol("glXGetProcAddressARB"));
    if (!current_context || !display || !drawable || !query_context || !extensions || !address) {
        return std::nullopt;
    }
    // A context from EGL leaves GLX's current one empty.
    void* const context = current_context();
    if (!context || !display() || !drawable()) return std::nullopt;
    int screen = 0;
    // Zero means success here.
    if (query_context(display(), context, kScreenOfContext, &screen) != 0) return std::nullopt;
    const char* const offered = extensions(display(), screen);
    // Checked before the address is asked for, as glXGetProcAddressARB may return a pointer even
    // for a function that the display does not support.
    if (!offered || !listed(offered, kExtension)) return std::nullopt;
    const auto copy = reinterpret_cast<Copy>(
        address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return std::nullopt;
    return SubBufferCopy(library, display, drawable, copy);
}

// Asks for the display and drawable at each call, so it copies to whichever drawable is current
// then.
void SubBufferCopy::show(const PixelBox& part) const {
    copy(display(), drawable(), part.corner.x, part.corner.y, part.size.x, part.size.y);
}

}  // namespace velmora
