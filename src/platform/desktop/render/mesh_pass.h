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

    /// Depth only, as the sun sees them through `view_projection`.
    void drawCasters(std::span<const MeshBatch> batches, const Mat4& view_projection);
    void draw(std::span<const MeshBatch> batches, const SceneView& view);
    /// Makes the device's copies and the shaders that drawing would need, and draws nothing.
    /// Gives whether any was new.
    bool prepare(std::span<const MeshBatch> batches, const SceneView& view);
    /// Frees the copies of meshes and textures that have gone.
    void sweep();
    /// Frees as well the copies that nothing drew since the last call, and every shader. Those
    /// that were drawn with since the last call that found some drawn with are made again by the
    /// next `prepare`.
    void dropUnused();
    /// How many shaders it keeps.
    std::size_t shaderCount() const { return programs.size(); }

private:
    struct DeviceMesh {
        explicit DeviceMesh(const Mesh& mesh);

        gl::VertexArray layout;
        gl::Buffer vertices;
        gl::Buffer indices;
        GLsizei index_count = 0;
        /// For a large mesh, its triangles in runs of consecutive ones, each run with its box, so
        /// that a draw can leave out the runs outside the view and the triangles that face away.
        /// Empty for a small one, which is always drawn whole.
        std::vector<std::uint32_t> kept_indices;
        std::vector<Vec3> positions;
        /// A triangle's plane: its unit normal towards its front, and that times a corner.
        std::vector<Vec4> planes;
        std::vector<Bounds> runs;
    };

    /// What a pass can see: triangles elsewhere would give it no pixel.
    struct Sight {
        Mat4 view_projection;
        /// Under a perspective, where facing away depends on the eye's place.
        bool culls_back_faces = false;
    };

    /// One draw of a batch: some of its copies, with all their triangles or those picked.
    struct Submission {
        /// Within the batch.
        std::size_t first_copy = 0;
        GLsizei copies = 0;
        GLsizei index_count = 0;
        /// Into `picked_indices`, when it is not the whole mesh.
        std::optional<std::size_t> first_picked;
    };

    /// Picked triangles in a row that all lie inside the view, or not all.
    struct Stretch {
        /// Into `picked_indices`.
        std::size_t end = 0;
        bool crossing = false;
    };

    /// A shader for a set of features, and whether it was drawn with since `dropUnused`.
    struct KeptProgram {
        template <class... Arguments>
        explicit KeptProgram(Arguments&&... arguments)
            : program(std::forward<Arguments>(arguments)...) {}

        SceneProgram program;
        bool used = true;
    };

    SceneProgram& programWith(unsigned features);
    KeptProgram& make(unsigned features);
    void applyMaterial(const MeshBatch& batch, const SceneView& view);
    /// Uploads the copies of all batches, and the triangles picked from large meshes.
    void upload(std::span<const MeshBatch> batches, const Sight& sight);
    void plan(const MeshBatch& batch, const Sight& sight);
    /// Plans the draws of the triangles of the copy that the sight could show, and gives true; or
    /// plans none and gives false, when it would send all in one draw.
    bool pick(const MeshBatch& batch, std::size_t copy, const DeviceMesh& mesh, const Sight& sight);
    /// Batches must come in the order in which they were uploaded.
    void submitNext(const MeshBatch& batch);

    DrawStatistics& statistics;
    /// By their features. Each feature set that has been drawn would otherwise stay, with all that
    /// the device keeps for it, as long as the pass lives.
    std::map<unsigned, KeptProgram> programs;
    /// The feature sets that the last scene to draw meshes drew with. Their shaders are dropped
    /// with each scene, as the device keeps much for each, and none would be kept while a menu
    /// shows; they are made again under the next scene's loading panel, not in its drive.
    std::vector<unsigned> wanted;
    std::optional<SceneProgram> caster_program;
    DeviceCache<Mesh, DeviceMesh> meshes;
    TextureCache<GL_REPEAT> textures;
    gl::Buffer instances;
    std::size_t next_instance = 0;
    gl::Buffer stream_indices;
    std::vector<std::uint32_t> picked_indices;
    std::vector<Submission> submissions;
    std::vector<Stretch> stretches;
    /// Where each batch's submissions end.
    std::vector<std::size_t> batch_ends;
    std::size_t next_batch = 0;
    int flush_every;
    int unflushed = 0;
};

}  // namespace velmora
