#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "content/kit/outline.h"
#include "platform/base/math.h"

namespace velmora {

struct ModelVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv{0};
};

/// Scales, then turns, then moves.
Mat4 placed(Vec3 position, const Quat& rotation = kNoRotation, Vec3 scale = Vec3(1));
/// Turned about the upright axis by `heading` degrees.
Mat4 placed(Vec3 position, float heading);
/// `color` made darker (below 1) or lighter (above).
Color shaded(Color color, float factor);

/// How a surface is stretched over a row of cross sections.
struct Skin {
    Color color;
    /// When set, the colour of the panel from section `ring` and corner `side` to the next ones.
    /// A panel with alpha 0 is left open.
    std::function<Color(int ring, int side)> paint;
    /// Panels that meet at less than this angle are shaded as one curved surface.
    float smooth_below = 0;
    /// A closed section makes a tube that faces outwards. An open one makes a sheet, which faces up
    /// when the corners run towards +x and the sections follow towards +z.
    bool closed = true;
    /// Fills the two ends of a tube with `color`.
    bool capped = true;
};

/// Collects vertex-coloured triangles. A face is seen from the side where its corners run
/// clockwise; the solids and `polygon` take care of that themselves.
class MeshBuilder {
public:
    /// While it lives, everything added is moved by its matrix. Scopes nest, and may mirror.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& mesh, const Mat4& placement);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MeshBuilder& mesh;
        Mat4 outer;
    };
    Scope at(const Mat4& placement) { return {*this, placement}; }

    void triangle(ModelVertex a, ModelVertex b, ModelVertex c);
    void triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    /// A flat figure, convex or not, seen from the side that `outward` points to.
    void polygon(const std::vector<Vec3>& corners, Vec3 outward, Color color);

    void box(Vec3 center, Vec3 size, Color color);
    /// The box with these two opposite corners.
    void block(Vec3 corner, Vec3 opposite, Color color);
    /// A bar whose section is `size` (across, up).
    void beam(Vec3 from, Vec3 to, Vec2 size, Color color);
    void cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color);
    /// A cylinder whose radius changes; 0 makes a tip.
    void cone(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides, const Skin& skin);
    void ellipsoid(Vec3 center, Vec3 radii, int sides, const Skin& skin);
    /// An outline in x and y, drawn out along z.
    void prism(const Outline& outline, float from_z, float to_z, const Skin& skin);
    /// A profile of (radius, y) points, turned about the y axis.
    void lathe(const Outline& profile, int sides, const Skin& skin);
    /// A profile in x and y, placed at each of the frames in turn.
    void sweep(const Outline& profile, std::span<const Mat4> frames, const Skin& skin);
    /// A surface over sections that all have the same number of corners.
    void loft(const std::vector<std::vector<Vec3>>& rings, const Skin& skin);

    void append(const MeshBuilder& other, const Mat4& placement = Mat4(1));
    /// Changes every vertex added so far: to paint by position, bend or set texture coordinates.
    void edit(const std::function<void(ModelVertex&)>& change);
    /// Makes everything added so far visible from its other side instead, as for a room.
    void turnInsideOut();

    /// Three for each triangle.
    const std::vector<ModelVertex>& vertices() const { return corners; }
    bool empty() const { return corners.empty(); }

private:
    void setPlacement(const Mat4& matrix);

    std::vector<ModelVertex> corners;
    Mat4 placement{1};
    glm::mat3 normal_placement{1};
    bool is_placed = false;
    bool mirrored = false;
};

using NamedMeshes = std::map<std::string, MeshBuilder>;

/// Frames for `MeshBuilder::sweep` that follow a line of points, upright where they can be.
std::vector<Mat4> framesAlong(std::span<const Vec3> points);

}  // namespace velmora
