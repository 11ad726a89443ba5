/*
 * Joins and reshapes pieces of scenery, and offers the small shapes that the models share. Both
 * `append` and `bend` treat lamps as points like the vertices, so that lights stay with their
 * fittings.
 */
#include "content/routes/scenery/parts.h"

namespace velmora {

void Parts::append(const Parts& other, const Mat4& placement) {
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) {
        if (!other.meshes[layer].empty()) meshes[layer].append(other.meshes[layer], placement);
    }
    for (const Vec3& lamp : other.lamps) lamps.emplace_back(placement * Vec4(lamp, 1));
}

void Parts::bend(const std::function<Mat4(Vec3)>& placement_at) {
    for (MeshBuilder& mesh : meshes) {
        mesh.edit([&](ModelVertex& vertex) {
            // The matrix is fetched before the position changes, because the normal must be turned
            // by the same one. With w = 0 the normal ignores the shift; it is not normalized
            // again, so a matrix that scales would change its length.
            const Mat4 placement = placement_at(vertex.position);
            vertex.position = placement * Vec4(vertex.position, 1);
            vertex.normal = placement * Vec4(vertex.normal, 0);
        });
    }
    for (Vec3& lamp : lamps) lamp = placement_at(lamp) * Vec4(lamp, 1);
}

// `outward` may have any length but zero. A level one ends up with a y of about 0.24.
Vec3 wallNormal(Vec3 outward) {
    return glm::normalize(glm::normalize(outward) + kUp * 0.25f);
}

void addPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, Color color) {
    const Vec3 rising(size / 2.0f, 0);
    const Vec3 falling(rising.x, -rising.y, 0);
    const auto vertex = [&](Vec3 shift) {
        return ModelVertex{center + shift, wallNormal(-kForward), color};
    };
    mesh.triangle(vertex(-rising), vertex(-falling), vertex(rising));
    mesh.triangle(vertex(-rising), vertex(rising), vertex(falling));
}

void addDisc(MeshBuilder& mesh, Vec3 center, float radius, Color color) {
    constexpr int kSides = 14;
    std::vector<Vec3> rim;
    for (const Vec2& corner : ellipseOutline(center, Vec2(radius), kSides))
        rim.emplace_back(corner, center.z);
    mesh.polygon(rim, -kForward, color);
}

void addPost(MeshBuilder& mesh, Vec3 foot, float height, float width, Color color) {
    // The radius reaches to the corners, so a width of 0.13 needs about 0.092.
    const float radius = width / std::sqrt(2.0f);
    mesh.cone(foot, foot + kUp * height, radius, radius, 4, {.color = color, .capped = false});
}

void addRod(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, Color color) {
    // Three sides meet at 120 degrees, below the limit of 180, so the bar is shaded as if round.
    mesh.cone(from, to, radius, radius, 3, {.color = color, .smooth_below = 180, .capped = false});
}

}  // namespace velmora
