/*
 * Works out the world box round a renderer's copies and picks the mesh for a given distance. The
 * box is kept until the mesh, the list of copies or the object's pose version changes, while the
 * mesh is chosen afresh at each call.
 */
#include "platform/graphics/mesh_renderer.h"

#include <ranges>

#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(MeshRenderer);

const Bounds& MeshRenderer::bounds() const {
    // The list of copies is recognised by its address, not by its contents.
    const decltype(bounds_source) source{mesh.get(), instances.all().data(),
                                         object().poseVersion()};
    if (source == bounds_source) return known_bounds;
    bounds_source = source;
    known_bounds = {};
    if (!mesh) return known_bounds;
    const Mat4& world = object().worldMatrix();
    if (instances.all().empty()) known_bounds = mesh->bounds().transformed(world);
    for (const Placements::Placement& copy : instances.all()) {
        // The copy's own transform applies first, then the object's.
        known_bounds.include(mesh->bounds().transformed(world * copy.transform));
    }
    return known_bounds;
}

const Mesh* MeshRenderer::meshAt(float distance) const {
    const Mesh* chosen = mesh.get();
    for (const Level& level : levels) {
        // There is no early exit, so the last level reached wins and the order must rise. With
        // levels from 50 and 200, a distance of 120 gives the first and 200 already the second,
        // even if its mesh is null.
        if (distance >= level.from) chosen = level.mesh.get();
    }
    return chosen;
}

const Mesh* MeshRenderer::simplestMesh() const {
    // Searched from the far end, because the last levels may hold no mesh.
    const auto shown = std::ranges::find_if(levels | std::views::reverse,
                                            [](const Level& level) { return level.mesh.get(); });
    return shown == levels.rend() ? mesh.get() : shown->mesh.get();
}

}  // namespace velmora
