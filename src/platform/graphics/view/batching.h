#pragma once

#include <optional>
#include <unordered_map>

#include "platform/graphics/view/scene_view.h"

namespace velmora {

class MeshRenderer;
class Object;

/// Where the object is, without the rounding that grows with the distance from the origin.
glm::dvec3 precisePosition(const Object& object);

/// Gathers the copies that lie inside one frustum into batches, for one frame.
class Batcher {
public:
    enum class Detail { ByDistance, Simplest };

    /// `view_projection` takes offsets from the viewpoint's eye.
    /// Nothing is taken from further than `reach`.
    Batcher(const Viewpoint& viewpoint, const Mat4& view_projection, float reach,
            Detail detail = Detail::ByDistance);

    /// From now on, takes only what could throw a shadow along `sweep` onto something that
    /// `receivers` holds, or within `margin` of it.
    void onlyShading(const Frustum& receivers, Vec3 sweep, float margin);
    void add(const MeshRenderer& renderer);
    /// Near to far.
    std::vector<MeshBatch> finish() &&;

private:
    MeshBatch& batchFor(const Mesh& mesh, const Material& material, bool mirrored);
    void addCopy(const MeshRenderer& renderer, const Mat4& transform, const Bounds& bounds,
                 Color tint);
    bool shows(const Bounds& bounds) const;

    struct Receivers {
        Frustum seen;
        Vec3 sweep;
        float margin;
    };

    const Viewpoint& viewpoint;
    Frustum frustum;
    std::optional<Receivers> receivers;
    float reach;
    float detail_reach;
    Detail detail;
    std::vector<MeshBatch> batches;
    std::unordered_multimap<const Mesh*, std::size_t> batches_of_mesh;
};

}  // namespace velmora
