#pragma once

#include "platform/desktop/render/frame_uniforms.h"
#include "platform/graphics/screen.h"

namespace velmora {

/// Draws a list of sprites in one call. Lives with the renderer.
class SpritePass {
public:
    /// Gives a shader `v_corner`, from -1 to 1 across the sprite, and `v_color`.
    static const char* const kVertexShader;

    explicit SpritePass(DrawStatistics& statistics);

    /// As soft round patches.
    void draw(std::span<const Sprite> sprites);
    /// With the program in use.
    void submit(std::span<const Sprite> sprites);

private:
    DrawStatistics& statistics;
    SceneProgram program;
    gl::VertexArray layout;
    gl::Buffer vertices;
};

}  // namespace velmora
