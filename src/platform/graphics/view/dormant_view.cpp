#include "platform/graphics/view/dormant_view.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

/// One copy of a mesh of the renderer at its place, but taken to be as near as can be, so that it
/// is given the fullest set of shading features that it can have.
MeshBatch nearCopyOf(const MeshRenderer& renderer, const Mesh& mesh, const Viewpoint& viewpoint) {
    Mat4 transform = renderer.object().worldMatrix();
    transform[3] = Vec4(viewpoint.offsetOf(renderer.object().position()), 1);
    if (!renderer.instances.all().empty()) transform *= renderer.instances.all().front().transform;
    const Mat4 rows = glm::transpose(transform);
    MeshBatch batch{&mesh, &renderer.material, glm::determinant(glm::mat3(transform)) < 0};
    batch.instances.push_back({{rows[0], rows[1], rows[2]}, Pixel{}, 0});
    batch.bounds = {viewpoint.offsetOf(renderer.bounds().min),
                    viewpoint.offsetOf(renderer.bounds().max)};
    return batch;
}

}  // namespace

SceneView dormantViewOf(const SceneView& main) {
    SceneView view{.viewpoint = main.viewpoint,
                   .ambience = main.ambience,
                   .shadows = main.shadows,
                   .lights = main.lights,
                   .lamp_pools = main.lamp_pools,
                   .grain_reach = main.grain_reach,
                   .time = main.time};
    for (const Ref<MeshRenderer>& renderer :
         Lifecycle::sceneRoot().componentsInTree<MeshRenderer>()) {
        if (renderer->active() || renderer->bounds().empty()) continue;
        auto& batches = renderer->material.blend == Blend::Opaque ? view.opaque : view.blended;
        // Each level, as the eye may come upon it from any distance.
        if (renderer->mesh)
            batches.push_back(nearCopyOf(*renderer, *renderer->mesh, main.viewpoint));
        for (const MeshRenderer::Level& level : renderer->levels) {
            if (level.mesh) batches.push_back(nearCopyOf(*renderer, *level.mesh, main.viewpoint));
        }
    }
    return view;
}

}  // namespace velmora
