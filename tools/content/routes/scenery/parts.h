#pragma once

#include <array>
#include <functional>
#include <vector>

#include "content/kit/mesh_builder.h"

namespace velmora {

/// What a triangle of scenery is drawn with, and from how far; layer_styles.cpp has the details.
enum class Layer {
    ground,
    water,
    ballast,
    sleepers,
    /// Anything plain that shows from afar.
    solid,
    /// What a building can do without from afar.
    facades,
    masonry,
    hedges,
    glass,
    lettering,
    /// Small things that show only from near by.
    trim,
    tunnel,
    tunnel_sleepers,
    /// They shine by day too.
    lights,
    // From the second detail level on.
    far_hedges,
    furrows,
    markings,
    fine,
};
inline constexpr std::size_t kLayerCount = static_cast<std::size_t>(Layer::fine) + 1;

/// The vertex colour of a window: glass by day and, when `lit`, lamplight at night.
constexpr Color windowColor(bool lit) {
    return Color::hex(0x4A6584, lit ? 0.0f : 1.0f);
}

/// A piece of scenery in its own coordinates: triangles by layer, and lamps.
class Parts {
public:
    MeshBuilder& operator[](Layer layer) { return meshes[static_cast<std::size_t>(layer)]; }
    const MeshBuilder& operator[](Layer layer) const {
        return meshes[static_cast<std::size_t>(layer)];
    }

    void append(const Parts& other, const Mat4& placement);
    /// Bends everything: each point is moved by the matrix that `placement_at` gives for it.
    void bend(const std::function<Mat4(Vec3)>& placement_at);

    /// They light the ground at night.
    std::vector<Vec3> lamps;

private:
    std::array<MeshBuilder, kLayerCount> meshes;
};

/// Tilted towards the sky, which keeps a wall in the shade from turning gloomy.
Vec3 wallNormal(Vec3 outward);
/// A rectangle around `center` that is seen looking along +z.
void addPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, Color color);
/// A disc around `center` that is seen looking along +z.
void addDisc(MeshBuilder& mesh, Vec3 center, float radius, Color color);
/// An upright square post without ends.
void addPost(MeshBuilder& mesh, Vec3 foot, float height, float width, Color color);
/// A thin three-sided bar without ends.
void addRod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color);

}  // namespace velmora
