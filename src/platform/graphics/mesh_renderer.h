#pragma once

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/placements.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// Shows a mesh at its object, or many copies of it, while it is enabled.
class MeshRenderer : public Rostered<MeshRenderer> {
public:
    /// A simpler mesh, or none, from a distance on. Higher qualities stretch the distances.
    struct Level {
        float from = 0;
        Asset<Mesh> mesh;

        VELMORA_FIELDS(Level, from, mesh);
    };

    Asset<Mesh> mesh;
    Material material;
    /// By rising distance. Each copy chooses its own.
    std::vector<Level> levels;
    /// With none, one copy stands at the object.
    Placements instances;
    /// Level ground should not: it would only cost time.
    bool casts_shadow = true;
    /// Only cameras of the same layer show it.
    int layer = 0;

    VELMORA_FIELDS(MeshRenderer, mesh, material, levels, instances, casts_shadow, layer);

    /// The world's box round all copies; known also while it is disabled.
    const Bounds& bounds() const;
    /// Null where nothing is shown.
    const Mesh* meshAt(float distance) const;
    /// The last level that shows anything.
    const Mesh* simplestMesh() const;

private:
    /// What `known_bounds` was worked out from.
    mutable std::tuple<const Mesh*, const void*, std::uint32_t> bounds_source{};
    mutable Bounds known_bounds;
};

}  // namespace velmora
