/*
 * Turns solids and swept surfaces into a flat list of vertex-coloured triangles. Cylinders, cones
 * and prisms become sweeps and ellipsoids become lathes; both end in loft, where Panels works out
 * facing and normals. Boxes and beams are made of quads. All of them add their corners through the
 * ModelVertex overload of triangle, which drops collapsed triangles and applies the current
 * placement. A Scope sets that placement and puts back the previous one, so scopes must end in the
 * reverse order of their creation.
 */
#include "content/kit/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace velmora {

namespace {

// Evenly spaced sides meet at 360 / sides degrees: six meet at 60 and look round, five meet at 72
// and keep their edges.
constexpr float kSmoothCylinder = 65;
constexpr float kTiny = 1e-14f;

using Rings = std::vector<std::vector<Vec3>>;

// The limit applies to the squared length, so vectors up to about 1e-7 long count as zero.
Vec3 unitOrZero(Vec3 vector) {
    return glm::dot(vector, vector) > kTiny ? glm::normalize(vector) : Vec3(0);
}

/// Perpendicular to a figure, towards the side from which it is seen, and twice its area long.
Vec3 areaVector(const std::vector<Vec3>& corners) {
    // Sums a fan of triangles around the first corner. Where the figure is not convex, the surplus
    // triangles point the other way and cancel out. Fewer than three corners give zero.
    Vec3 sum(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

Vec3 centerOf(const std::vector<Vec3>& corners) {
    Vec3 sum(0);
    for (const Vec3& corner : corners) sum += corner;
    return sum / static_cast<float>(corners.size());
}

Quat along(Vec3 direction) {
    // Within about 2.6 degrees of the vertical, kUp would be nearly parallel to the direction and
    // could not fix the turn about it.
    const bool upright = std::abs(unitOrZero(direction).y) > 0.999f;
    return lookRotation(direction, upright ? kForward : kUp);
}

/// The panels between the sections of a loft, with their normals.
class Panels {
public:
    // Keeps a reference to the rings, which must outlive it. A closed section of 8 corners has 8
    // sides, an open one 7.
    Panels(const Rings& rings, const Skin& skin)
        : rings(rings),
          rows(static_cast<int>(rings.size()) - 1),
          corners(static_cast<int>(rings[0].size())),
          sides(skin.closed ? corners : corners - 1),
          closed(skin.closed),
          least_likeness(std::cos(glm::radians(skin.smooth_below))) {
        // Finds out whether the panel normals crossed below would point into the tube, which they
        // do when the sections' area vectors point along the direction of travel. With the section
        // (1, 0), (0, 1), (-1, 0), (0, -1) moved one unit along +z, the first panel's product is
        // (-2, -2, 0), which points inwards. Summing over all rows lets a section that has shrunk
        // to a point take part without deciding the result.
        float winding = 0;
        for (int row = 0; closed && row < rows; ++row) {
            winding += glm::dot(areaVector(rings[row]) + areaVector(rings[row + 1]),
                                centerOf(rings[row + 1]) - centerOf(rings[row]));
        }
        reversed = winding > 0;
        for (int row = 0; row < rows; ++row) {
            for (int side = 0; side < sides; ++side) {
                // Crossing the diagonals still gives a normal where one edge has shrunk to a
                // point, as at a cone's tip.
                const Vec3 normal = glm::cross(point(row + 1, side + 1) - point(row, side),
                                               point(row, side + 1) - point(row + 1, side));
                normals.push_back(unitOrZero(reversed ? -normal : normal));
            }
        }
    }

    void addTo(MeshBuilder& mesh, const Skin& skin) const {
        for (int row = 0; row < rows; ++row) {
            for (int side = 0; side < sides; ++side) {
                const Color color = skin.paint ? skin.paint(row, side) : skin.color;
                // The normal of an open panel still counts in the shading of its neighbours.
                if (color.a > 0) addPanel(mesh, row, side, color);
            }
        }
    }

    /// Away from the tube, at its first or last section.
    Vec3 capNormal(bool last) const {
        // When `reversed` is set, area vectors point along the travel: out of the tube at the last
        // section, into it at the first. Otherwise it is the other way round. The length is not 1,
        // and polygon uses only the side it points to.
        return areaVector(last ? rings.back() : rings.front()) * (reversed == last ? 1.0f : -1.0f);
    }

private:
    Vec3 point(int ring, int corner) const { return rings[ring].at(corner % corners); }

    Vec3 normalAt(int ring, int corner, Vec3 own) const {
        Vec3 sum(0);
        // Averages the panels that touch this corner, up to four, leaving out those that meet
        // `own` at too wide an angle. Neighbouring panels can therefore give the same corner
        // different normals, which makes a hard edge.
        for (int row = std::max(ring - 1, 0); row <= std::min(ring, rows - 1); ++row) {
            for (int side = corner - 1; side <= corner; ++side) {
                if (!closed && (side < 0 || side >= sides)) continue;
                // Side -1 wraps to the last panel of a closed section, and side `sides` to the
                // first.
                const Vec3 other = normals[row * sides + (side + sides) % sides];
                // With smooth_below at 0 the limit is 1, which a panel's likeness to itself does
                // not exceed, so `own` is let in by equality.
                if (other == own || glm::dot(other, own) > least_likeness) sum += other;
            }
        }
        return unitOrZero(sum);
    }

    void addPanel(MeshBuilder& mesh, int row, int side, Color color) const {
        const Vec3 own = normals[row * sides + side];
        const auto vertex = [&](int ring, int corner) {
            return ModelVertex{point(ring, corner), normalAt(ring, corner, own), color};
        };
        const ModelVertex first = vertex(row, side);
        const ModelVertex third = vertex(row + 1, side + 1);
        ModelVertex second = vertex(row + 1, side);
        ModelVertex fourth = vertex(row, side + 1);
        // The flipped normals need the opposite winding to match.
        if (reversed) std::swap(second, fourth);
        mesh.triangle(first, second, third);
        mesh.triangle(first, third, fourth);
    }

    const Rings& rings;
    int rows;
    int corners;
    int sides;
    bool closed;
    float least_likeness;
    bool reversed = false;
    std::vector<Vec3> normals;
};

}  // namespace

Mat4 placed(Vec3 position, const Quat& rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Mat4 placed(Vec3 position, float heading) {
    return placed(position, angleAxis(heading, kUp));
}

Color shaded(Color color, float factor) {
    return {clamp01(color.r * factor), clamp01(color.g * factor), clamp01(color.b * factor),
            color.a};
}

MeshBuilder::Scope::Scope(MeshBuilder& mesh, const Mat4& placement)
    : mesh(mesh), outer(mesh.placement) {
    // The inner matrix acts first and the enclosing scope then moves the result: at(A) followed by
    // at(B) puts p at A * B * p.
    mesh.setPlacement(outer * placement);
}

MeshBuilder::Scope::~Scope() {
    mesh.setPlacement(outer);
}

void MeshBuilder::setPlacement(const Mat4& matrix) {
    placement = matrix;
    is_placed = matrix != Mat4(1);
    // The inverse transpose keeps normals perpendicular under uneven scaling. Stretching x by 2
    // turns the direction (1, -1, 0) into (2, -1, 0) and its normal (1, 1, 0) into (0.5, 1, 0);
    // their product stays 0.
    normal_placement = glm::transpose(glm::inverse(glm::mat3(matrix)));
    mirrored = glm::determinant(glm::mat3(matrix)) < 0;
}

void MeshBuilder::triangle(ModelVertex a, ModelVertex b, ModelVertex c) {
    // Lofts rely on this: at a tip, one of a panel's two triangles has two equal corners.
    if (a.position == b.position || b.position == c.position || c.position == a.position) return;
    if (!is_placed) {
        corners.insert(corners.end(), {a, b, c});
        return;
    }
    // Mirroring reverses the order of the corners as seen, so swapping two restores the facing.
    if (mirrored) std::swap(b, c);
    for (ModelVertex vertex : {a, b, c}) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = unitOrZero(normal_placement * vertex.normal);
        corners.push_back(vertex);
    }
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    const Vec3 normal = unitOrZero(glm::cross(b - a, c - a));
    triangle({a, normal, color}, {b, normal, color}, {c, normal, color});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const Vec3 normal = unitOrZero(glm::cross(c - a, d - b));
    triangle({a, normal, color}, {b, normal, color}, {c, normal, color});
    triangle({a, normal, color}, {c, normal, color}, {d, normal, color});
}

void MeshBuilder::polygon(const std::vector<Vec3>& points, Vec3 outward, Color color) {
    const Vec3 own = unitOrZero(areaVector(points));
    if (own == Vec3(0)) return;
    const bool reversed = glm::dot(own, outward) < 0;
    const Vec3 normal = reversed ? -own : own;
    // Turns the figure into the xy plane. Using `own` and not `normal` makes the outline run the
    // same way round whichever side is to be seen; swapping b and c below then makes up for the
    // reversal.
    const Quat flatten = glm::inverse(along(own));
    Outline outline;
    for (const Vec3& point : points) outline.emplace_back(flatten * (point - points[0]));
    for (auto [a, b, c] : triangulate(outline)) {
        if (reversed) std::swap(b, c);
        triangle({points[a], normal, color}, {points[b], normal, color},
                 {points[c], normal, color});
    }
}

void MeshBuilder::box(Vec3 center, Vec3 size, Color color) {
    block(center - size / 2.0f, center + size / 2.0f, color);
}

void MeshBuilder::block(Vec3 corner, Vec3 opposite, Color color) {
    // Sorting the coordinates lets the corners come in any order. The quads below count on it to
    // face outwards: for a unit cube, the diagonals of the first give (0, 0, -2), away from the
    // box.
    const Vec3 a = glm::min(corner, opposite);
    const Vec3 b = glm::max(corner, opposite);
    quad(a, {a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}, color);
    quad({a.x, a.y, b.z}, {b.x, a.y, b.z}, b, {a.x, b.y, b.z}, color);
    quad(a, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}, color);
    quad({b.x, a.y, a.z}, {b.x, b.y, a.z}, b, {b.x, a.y, b.z}, color);
    quad(a, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}, color);
    quad({a.x, b.y, a.z}, {a.x, b.y, b.z}, b, {b.x, b.y, a.z}, color);
}

void MeshBuilder::beam(Vec3 from, Vec3 to, Vec2 size, Color color) {
    // In this scope +z runs from `from` to `to`, so the bar is a plain block.
    const Scope scope = at(placed(from, along(to - from)));
    block(Vec3(-size / 2.0f, 0), Vec3(size / 2.0f, glm::distance(from, to)), color);
}

void MeshBuilder::cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color) {
    cone(from, to, radius, radius, sides, {.color = color, .smooth_below = kSmoothCylinder});
}

void MeshBuilder::cone(Vec3 from, Vec3 to, float from_radius, float to_radius, int sides,
                       const Skin& skin) {
    const Quat rotation = along(to - from);
    // Scales a unit circle to each radius. Radius 0 draws a whole section into one point, whose
    // cap polygon then skips for lack of area.
    const std::array frames{placed(from, rotation, Vec3(from_radius)),
                            placed(to, rotation, Vec3(to_radius))};
    sweep(ellipseOutline(Vec2(0), Vec2(1), sides), frames, skin);
}

void MeshBuilder::ellipsoid(Vec3 center, Vec3 radii, int sides, const Skin& skin) {
    // Eight sides give four bands: rings at 45, 90 and 135 degrees between the two poles.
    const int bands = std::max(sides / 2, 2);
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = std::numbers::pi_v<float> * band / bands;
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    // The shape is built as a unit sphere and stretched by the placement, so smooth_below is
    // compared with the sphere's angles, not the stretched ones.
    const Scope scope = at(placed(center, kNoRotation, radii));
    lathe(profile, sides, skin);
}

void MeshBuilder::prism(const Outline& outline, float from_z, float to_z, const Skin& skin) {
    // The two ends may come in either order, since the loft detects the direction of travel.
    const std::array frames{placed({0, 0, from_z}), placed({0, 0, to_z})};
    sweep(outline, frames, skin);
}

void MeshBuilder::lathe(const Outline& profile, int sides, const Skin& skin) {
    Rings rings;
    for (const Vec2& point : profile) {
        auto& ring = rings.emplace_back();
        for (const Vec2& corner : ellipseOutline(Vec2(0), Vec2(point.x), sides)) {
            ring.emplace_back(corner.x, point.y, corner.y);
        }
    }
    loft(rings, skin);
}

void MeshBuilder::sweep(const Outline& profile, std::span<const Mat4> frames, const Skin& skin) {
    Rings rings;
    for (const Mat4& frame : frames) {
        auto& ring = rings.emplace_back();
        for (const Vec2& corner : profile) ring.emplace_back(frame * Vec4(corner, 0, 1));
    }
    loft(rings, skin);
}

void MeshBuilder::loft(const Rings& rings, const Skin& skin) {
    if (rings.size() < 2) return;
    const Panels panels(rings, skin);
    panels.addTo(*this, skin);
    // Caps take the skin's plain colour even when `paint` colours the panels.
    if (skin.closed && skin.capped) {
        polygon(rings.front(), panels.capNormal(false), skin.color);
        polygon(rings.back(), panels.capNormal(true), skin.color);
    }
}

void MeshBuilder::append(const MeshBuilder& other, const Mat4& other_placement) {
    // The other mesh's vertices already include its own placements; this one is applied on top,
    // inside any scope open here.
    const Scope scope = at(other_placement);
    for (std::size_t i = 0; i < other.corners.size(); i += 3) {
        triangle(other.corners[i], other.corners[i + 1], other.corners[i + 2]);
    }
}

// Sees positions after placement. Normals are not worked out again, so a change that bends the
// shape must adjust them itself.
void MeshBuilder::edit(const std::function<void(ModelVertex&)>& change) {
    std::ranges::for_each(corners, change);
}

void MeshBuilder::turnInsideOut() {
    // Winding and normals must be reversed together, or the visible side would be lit as if it
    // faced away.
    for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
    for (ModelVertex& vertex : corners) vertex.normal = -vertex.normal;
}

std::vector<Mat4> framesAlong(std::span<const Vec3> points) {
    std::vector<Mat4> frames;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // An inner point faces along the line between its neighbours, which halves the bend: after
        // (0, 0, 0) and before (1, 0, 1), the point (0, 0, 1) faces (1, 0, 1). An end point uses
        // its single neighbour.
        const Vec3 before = points[i == 0 ? 0 : i - 1];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        frames.push_back(placed(points[i], along(after - before)));
    }
    return frames;
}

}  // namespace velmora
