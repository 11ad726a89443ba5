#include "platform/desktop/render/shadow_map.h"

namespace velmora {
namespace {

/// Keeps a surface from shadowing itself.
void offsetDepths(bool on) {
    (on ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 4);
}

void drawInto(GLuint framebuffer, int side) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
}

}  // namespace

ShadowMap::Depths::Depths(int side) : side(side) {
    depth.bind(kShadowUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
}

ShadowMap::ShadowMap(int side, int still_side) : frame(side), still(still_side) {}

void ShadowMap::draw(const ShadowView& view, MeshPass& meshes) {
    if (std::exchange(drawn_key, view.scene_key) == view.scene_key) {
        drawInto(frame.framebuffer.id(), frame.side);
        frame.depth.bind(kShadowUnit);
        return;
    }
    offsetDepths(true);
    // What stands still is drawn once for the many frames whose squares it holds.
    if (std::exchange(still_key, view.still.key) != view.still.key) {
        drawInto(still.framebuffer.id(), still.side);
        glClear(GL_DEPTH_BUFFER_BIT);
        meshes.drawCasters(view.still.casters(), view.still.view_projection);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer.id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame.framebuffer.id());
    const glm::ivec2 from = view.still.corner;
    glBlitFramebuffer(from.x, from.y, from.x + frame.side, from.y + frame.side, 0, 0, frame.side,
                      frame.side, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    drawInto(frame.framebuffer.id(), frame.side);
    meshes.drawCasters(view.casters, view.view_projection);
    offsetDepths(false);
    frame.depth.bind(kShadowUnit);
}

}  // namespace velmora
