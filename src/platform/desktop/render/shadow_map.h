#pragma once

#include "platform/desktop/render/mesh_pass.h"

namespace velmora {

/// The depth of the scene as the sun sees it. Lives while its size is in use.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int side() const { return texels; }
    /// Draws the casters, unless the map shows them as they are already, and binds the result
    /// for the meshes that follow. Leaves its own framebuffer and viewport set.
    void draw(const ShadowView& view, MeshPass& meshes);

private:
    int texels;
    std::optional<std::size_t> drawn_key;
    gl::Texture depth;
    gl::Framebuffer framebuffer;
};

}  // namespace velmora
