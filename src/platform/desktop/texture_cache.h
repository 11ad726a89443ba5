#pragma once

#include "platform/desktop/device_cache.h"
#include "platform/desktop/gl/objects.h"
#include "platform/graphics/texture.h"

namespace velmora {

/// A `Texture` on the graphics device, with mipmaps and straight alpha.
template <GLenum Wrap>
struct DeviceTexture : gl::Texture {
    explicit DeviceTexture(const velmora::Texture& texture)
        : gl::Texture(texture.picture(), {Wrap, GL_LINEAR_MIPMAP_LINEAR}) {}
};

/// `cache.of(texture).bind()` each draw, `cache.sweep()` each frame.
template <GLenum Wrap>
using TextureCache = DeviceCache<Texture, DeviceTexture<Wrap>>;

}  // namespace velmora
