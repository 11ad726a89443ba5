#pragma once

#include <string>

#include "platform/desktop/gl/objects.h"
#include "platform/desktop/gl/program.h"
#include "platform/graphics/view/scene_view.h"

namespace velmora {

/// The texture unit of each sampler that the scene's shaders share.
enum TextureUnit { kMaterialUnit, kNoiseUnit, kShadowUnit, kLampUnit };

/// A program of the scene. Its shaders see the frame's uniforms, `hazeColor` and the shared
/// samplers.
class SceneProgram : public gl::Program {
public:
    SceneProgram(std::string_view vertex_source, std::string_view fragment_source,
                 const std::string& defines = {});
};

/// The values that every `SceneProgram` reads while one camera's view is drawn.
class FrameUniforms {
public:
    /// `lamp_area` is `LampMap::area`.
    void upload(const SceneView& view, Vec4 lamp_area);

private:
    gl::Buffer buffer;
};

/// The share of the far clip from which the land dissolves into the sky.
inline constexpr float kDissolveStart = 0.82f;

}  // namespace velmora
