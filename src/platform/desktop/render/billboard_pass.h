#pragma once

#include "platform/desktop/render/frame_uniforms.h"
#include "platform/graphics/screen.h"

namespace velmora {

/// Draws a list of billboards in one call. Lives with the renderer.
class BillboardPass {
public:
    /// Gives a shader `v_corner`, from -1 to 1 across the billboard, and `v_color`.
    static const char* const kVertexShader;

    explicit BillboardPass(DrawStatistics& statistics);

    /// As soft round patches.
    void draw(std::span<const Billboard> billboards);
    /// With the program in use.
    void submit(std::span<const Billboard> billboards);

private:
    DrawStatistics& statistics;
    SceneProgram program;
    gl::VertexArray layout;
    gl::Buffer vertices;
};

}  // namespace velmora
