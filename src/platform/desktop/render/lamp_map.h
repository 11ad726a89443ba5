#pragma once

#include "platform/desktop/render/frame_uniforms.h"

namespace velmora {

/// The light of all fixed lamps round the eye, seen from above, so that a pixel pays for one
/// look-up however many lamps there are. Alpha holds the lamps' height. Lives with the renderer.
class LampMap {
public:
    /// Repaints the map if the lamps have changed or the eye has moved on, and binds it.
    void update(const SceneView& view);
    /// The map's centre as an offset from the eye, and the inverse of its width.
    Vec4 area(const Viewpoint& viewpoint) const;

private:
    void paint(Picture& map, const LampPool& pool) const;

    gl::Texture texture;
    Vec3 center{0};
    std::vector<LampPool> painted;
};

}  // namespace velmora
