/*
 * Opens an OpenGL ES context through EGL without any window or surface, and makes it current on
 * the calling thread.
 */
#include "platform/desktop/gl/surfaceless_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <stdexcept>

namespace velmora::gl {

SurfacelessContext::SurfacelessContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // A failure here leaves the context null, so the check below catches every failed step.
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglTerminate(display);
        throw std::runtime_error("Drawing without a display needs Mesa's EGL with OpenGL ES 3.0.");
    }
}

// The display stays open: closing it unloads the driver, whose globals then count as leaks.
SurfacelessContext::~SurfacelessContext() {
    // Released first, since EGL puts off destroying a context while it is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace velmora::gl
