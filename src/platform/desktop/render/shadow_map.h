#pragma once

#include "platform/desktop/render/mesh_pass.h"

namespace velmora {

/// The depth of the scene as the sun sees it. Lives while its size is in use.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int side() const { return texels; }
    /// Draws the casters and binds the result for the meshes that follow. Leaves its own
    /// framebuffer and viewport set.
    void draw(const ShadowView& view, MeshPass& meshes);

private:
    int texels;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
};

}  // namespace velmora
