#pragma once

#include <map>

#include "platform/desktop/render/frame_uniforms.h"
#include "platform/desktop/texture_cache.h"
#include "platform/graphics/screen.h"

namespace velmora {

/// Draws batches of meshes, each with the cheapest shader that shows it. Lives with the renderer.
class MeshPass {
public:
    /// With `flush_every`, the device is flushed each time so many more triangles have been sent.
    MeshPass(DrawStatistics& statistics, int flush_every);

    /// Depth only, as the sun sees them.
    void drawCasters(std::span<const MeshBatch> batches);
    void draw(std::span<const MeshBatch> batches, const SceneView& view);
    /// Makes the device's copies and the shaders that drawing would need, and draws nothing.
    /// Gives whether any was new.
    bool prepare(std::span<const MeshBatch> batches, const SceneView& view);
    /// Frees the copies of meshes and textures that have gone.
    void sweep();

private:
    struct DeviceMesh {
        explicit DeviceMesh(const Mesh& mesh);

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei index_count = 0;
    };

    SceneProgram& programWith(unsigned features);
    void applyMaterial(const MeshBatch& batch, const SceneView& view);
    void uploadInstances(std::span<const MeshBatch> batches);
    /// Batches must come in the order in which they were uploaded.
    void submitNext(const MeshBatch& batch);

    DrawStatistics& statistics;
    std::map<unsigned, SceneProgram> programs;
    std::optional<SceneProgram> caster_program;
    DeviceCache<Mesh, DeviceMesh> meshes;
    TextureCache<GL_REPEAT> textures;
    gl::Buffer instances;
    std::size_t next_instance = 0;
    int flush_every;
    int unflushed = 0;
};

}  // namespace velmora
