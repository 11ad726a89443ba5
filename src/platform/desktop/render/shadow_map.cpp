/*
 * Keeps a depth texture that is drawn again only when the casters' key changes; either way it ends
 * up bound to its unit, for the meshes drawn next.
 */
#include "platform/desktop/render/shadow_map.h"

namespace velmora {

ShadowMap::ShadowMap(int side) : texels(side) {
    depth.bind(kShadowUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    // Sampling then gives the outcome of a depth comparison, which the linear filter can blend
    // between neighbouring texels into a softer edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id(), 0);
}

void ShadowMap::draw(const ShadowView& view, MeshPass& meshes) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glViewport(0, 0, texels, texels);
    // The new key is stored as the old one is compared; it starts empty, so the first call draws.
    if (std::exchange(drawn_key, view.scene_key) == view.scene_key) {
        depth.bind(kShadowUnit);
        return;
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    // Keeps a surface from shadowing itself.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.2f, 4);
    meshes.drawCasters(view.casters, view.view_projection);
    glDisable(GL_POLYGON_OFFSET_FILL);
    depth.bind(kShadowUnit);
}

}  // namespace velmora
