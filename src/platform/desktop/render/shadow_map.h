#pragma once

#include "platform/desktop/render/mesh_pass.h"

namespace velmora {

/// The depth of the scene as the sun sees it. Lives while its sizes are in use.
class ShadowMap {
public:
    ShadowMap(int side, int still_side);

    bool fits(const ShadowView& view) const {
        return frame.side == view.map_side && still.side == view.still.map_side;
    }
    /// Draws the casters, unless the map shows them as they are already, and binds the result
    /// for the meshes that follow. Leaves its own framebuffer and viewport set.
    void draw(const ShadowView& view, MeshPass& meshes);

private:
    struct Depths {
        explicit Depths(int side);

        int side;
        gl::Texture depth;
        gl::Framebuffer framebuffer;
    };

    std::optional<std::size_t> drawn_key;
    std::optional<std::size_t> still_key;
    /// What the meshes sample.
    Depths frame;
    /// What stands still, in a larger square, of which the frame's is a copied part.
    Depths still;
};

}  // namespace velmora
