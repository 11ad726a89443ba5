#pragma once

namespace velmora::gl {

/// An OpenGL ES 3.0 context that needs no display, current on this thread for as long as it lives.
class SurfacelessContext {
public:
    /// Throws if the system has no such context to give.
    SurfacelessContext();
    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;
    ~SurfacelessContext();

private:
    void* display;
    void* context = nullptr;
};

}  // namespace velmora::gl
