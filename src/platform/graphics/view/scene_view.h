#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/view/viewpoint.h"
#include "platform/sky/ambience.h"

namespace velmora {

/// Copies of one mesh in one material: one draw call.
struct MeshBatch {
    struct Instance {
        /// The upper three rows of the transform.
        std::array<Vec4, 3> rows;
        Pixel tint;
        float distance;
    };

    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    bool mirrored = false;
    /// In drawing order, and never empty.
    std::vector<Instance> instances;
    Bounds bounds;
    /// From the eye to the nearest copy.
    float distance() const {
        return std::min(instances.front().distance, instances.back().distance);
    }
};

/// A soft round patch, drawn over the meshes.
struct Billboard {
    Vec3 center;
    /// From the centre to two neighbouring sides.
    Vec3 right, up;
    /// Multiplied by its alpha already; with alpha 0 the patch only adds light.
    Vec4 color;
};

/// A spot or point light.
struct LocalLight {
    Vec3 position;
    float range;
    Vec3 direction;
    /// The cosine of half the cone's angle; below -1 for a light that shines all round.
    float cone;
    Vec3 color;

    bool reaches(const Bounds& bounds) const;
};

/// The patch of light under a fixed lamp, by its place in the world.
struct LampPool {
    Vec3 position;
    float radius;
    Vec3 color;

    bool operator==(const LampPool&) const = default;
};

/// What the sun sees of the space in front of the eye.
struct ShadowView {
    Mat4 view_projection;
    int map_side;
    float texel_size;
    /// Nothing further from the eye than this is shadowed.
    float reach;
    std::vector<MeshBatch> casters;
    /// Changes when the map would come out differently: with the sun, the square's place to whole
    /// texels, or a caster's.
    std::size_t scene_key = 0;
    /// The square's centre in the sun's space, not taken from the eye.
    glm::dvec3 square{0};
};

/// What the sky shows besides its colours.
struct SkyView {
    float cloud_drift = 0;
    bool clouds = true;
    float hill_height = 1;
    Vec2 open_sea{0};
};

/// All that one camera shows in one frame, culled and in drawing order. It knows no device, and
/// points into the scene, so it lasts only for that frame. Positions are offsets from the eye.
struct SceneView {
    Viewpoint viewpoint;
    Ambience ambience;
    /// Absent for a camera that draws over the picture of another.
    std::optional<Color> background;
    std::optional<SkyView> sky;
    std::optional<ShadowView> shadows;
    /// Near to far, a large batch counted further than its nearest point.
    std::vector<MeshBatch> opaque;
    /// Far to near.
    std::vector<MeshBatch> blended;
    std::vector<Billboard> billboards;
    /// Nearest first.
    std::vector<LocalLight> lights;
    std::vector<LampPool> lamp_pools;
    /// Ground grain shows up to this distance.
    float grain_reach = 0;
    /// Scaled seconds, for what moves by itself.
    float time = 0;

    /// The share of a thing at this distance that shows through the haze.
    float visibilityAt(float distance) const;
    /// Beyond this the haze hides all, within the far clip.
    float sightReach() const;
    /// Adds a round billboard that faces the eye and fades with the haze.
    void addDisc(Vec3 center, float radius, Vec4 color);
    /// Adds the glare round a lamp, which stays a few pixels wide however far it is, and no wider
    /// than a small angle however near.
    void addHalo(Vec3 center, float radius, Vec3 color);
};

}  // namespace velmora
