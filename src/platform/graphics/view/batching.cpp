/*
 * Sorts the visible copies of meshes into batches for one frustum. Each add tests a renderer's
 * whole bounds, then each of its placements, and appends what passes to the batch that shares its
 * mesh, material and handedness. Positions are offsets from the eye, so distances are measured
 * from zero. finish gives the batches away, so it comes last, and onlyShading affects only the
 * adds after it.
 */
#include "platform/graphics/view/batching.h"

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/quality.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

/// Beyond this, rounding moves nothing by as much as a pixel.
constexpr float kPreciseDistance = 12;

}  // namespace

// Adds up local offsets in double from the root down; the parents' matrices lend only their
// rotation and scale, never their rounded translation.
glm::dvec3 precisePosition(const Object& object) {
    const Ref<Object> parent = object.parent();
    if (!parent) return object.position();
    return precisePosition(*parent) +
           glm::dmat3(glm::mat3(parent->worldMatrix())) * glm::dvec3(object.localPosition());
}

Batcher::Batcher(const Viewpoint& viewpoint, const Mat4& view_projection, float reach,
                 Detail detail)
    : viewpoint(viewpoint),
      frustum(view_projection),
      reach(reach),
      detail_reach(quality::preset().detail_reach),
      detail(detail) {}

void Batcher::onlyShading(const Frustum& seen, Vec3 sweep, float margin) {
    receivers = Receivers{seen, sweep, margin};
}

void Batcher::add(const MeshRenderer& renderer) {
    if (renderer.bounds().empty()) return;
    const Bounds whole{viewpoint.offsetOf(renderer.bounds().min),
                       viewpoint.offsetOf(renderer.bounds().max)};
    if (!shows(whole)) return;

    const Object& object = renderer.object();
    const bool near = whole.distanceTo(Vec3(0)) < kPreciseDistance;
    Mat4 transform = object.worldMatrix();
    // The eye is subtracted in double, before narrowing to float, so small offsets survive far
    // from the origin.
    transform[3] =
        Vec4((near ? precisePosition(object) : glm::dvec3(object.position())) - viewpoint.eye, 1);
    if (renderer.instances.all().empty()) addCopy(renderer, transform, whole, {});
    for (const Placements::Placement& copy : renderer.instances.all()) {
        const Mat4 placed = transform * copy.transform;
        const Bounds bounds = renderer.mesh->bounds().transformed(placed);
        if (shows(bounds)) addCopy(renderer, placed, bounds, copy.tint);
    }
}

std::vector<MeshBatch> Batcher::finish() && {
    for (MeshBatch& batch : batches) {
        // Copies come first: a batch's distance looks only at its front and back copies, so it is
        // the nearest one's only after this sort.
        std::ranges::sort(batch.instances, {}, &MeshBatch::Instance::distance);
    }
    std::ranges::stable_sort(batches, {}, &MeshBatch::distance);
    return std::move(batches);
}

bool Batcher::shows(const Bounds& bounds) const {
    if (bounds.distanceTo(Vec3(0)) >= reach || !frustum.touches(bounds)) return false;
    return !receivers || receivers->seen.touchesSwept(bounds, receivers->sweep, receivers->margin);
}

void Batcher::addCopy(const MeshRenderer& renderer, const Mat4& transform, const Bounds& bounds,
                      Color tint) {
    const float distance = bounds.distanceTo(Vec3(0));
    // A larger detail_reach keeps finer meshes for longer: at 2, a copy 30 away is chosen as if it
    // were 15 away.
    const Mesh* mesh = detail == Detail::Simplest ? renderer.simplestMesh()
                                                  : renderer.meshAt(distance / detail_reach);
    if (!mesh) return;
    MeshBatch& batch =
        batchFor(*mesh, renderer.material, glm::determinant(glm::mat3(transform)) < 0);
    const Mat4 rows = glm::transpose(transform);
    batch.instances.push_back(
        {{rows[0], rows[1], rows[2]}, toPixel({tint.rgb(), tint.a}), distance});
    batch.bounds.include(bounds);
}

MeshBatch& Batcher::batchFor(const Mesh& mesh, const Material& material, bool mirrored) {
    const auto [first, last] = batches_of_mesh.equal_range(&mesh);
    for (auto entry = first; entry != last; ++entry) {
        MeshBatch& batch = batches[entry->second];
        const bool alike = batch.material == &material || *batch.material == material;
        if (alike && batch.mirrored == mirrored) return batch;
    }
    // Kept as an index, since growing the vector moves the batches; the returned reference, too,
    // holds only until the next batch is added.
    batches_of_mesh.emplace(&mesh, batches.size());
    return batches.emplace_back(MeshBatch{&mesh, &material, mirrored});
}

}  // namespace velmora
