/*
 * Cuts a surface along the outline of a flat figure, to lay a coloured patch on it or to open a
 * hole. The figure becomes a list of edges, and each triangle that faces the right way is clipped
 * against them in turn, which parts it into a piece within and pieces around. `traced` keeps the
 * pieces within; `cutOut` keeps those around and uses the others only to find the border of the
 * hole. Clipping happens in the projection, but new corners are blended in space, so the pieces
 * follow the surface.
 */
#include "content/stock/shapes/stencil.h"

namespace velmora {
namespace {

using View = Stencil::View;
using Face = std::vector<ModelVertex>;

// Faces turned less than about 1.7 degrees towards the view count as edge-on, since their
// projection is nearly a line.
constexpr float kLeastFacing = 0.03f;
// One tolerance for clipping and for the rim, so that corners made by a cut are found again as
// lying on its edge.
constexpr float kOnEdge = 1e-4f;

Vec2 project(View view, Vec3 point) {
    if (view == View::Roof) return {point.z, point.x};
    return {view == View::Front || view == View::Back ? point.x : point.z, point.y};
}

bool isSeen(View view, const Face& face) {
    // Taken from the order of the corners, not from their stored normals, which may be smoothed.
    const Vec3 normal = glm::normalize(
        glm::cross(face[1].position - face[0].position, face[2].position - face[0].position));
    switch (view) {
        // Either sign will do, so one figure marks both sides of a body at once.
        case View::Sides: return std::abs(normal.x) > kLeastFacing;
        case View::Left: return normal.x > kLeastFacing;
        case View::Front: return normal.z < -kLeastFacing;
        case View::Back: return normal.z > kLeastFacing;
        case View::Roof: break;
    }
    return normal.y > kLeastFacing;
}

/// One side of a stencil's figure.
struct Edge {
    View view;
    Vec2 start;
    Vec2 outward;

    // The signed distance from the edge's line in the projection: positive outside the figure,
    // negative inside.
    float beyond(const ModelVertex& vertex) const {
        return glm::dot(project(view, vertex.position) - start, outward);
    }
};

std::vector<Edge> edgesOf(const Stencil& stencil) {
    const Outline& figure = stencil.figure;
    const float winding = std::copysign(1.0f, signedArea(figure));
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        // The last corner joins up with the first. For a bottom edge along (1, 0) the normal below
        // is (0, -1), out of a counter-clockwise figure; `winding` turns it round for a clockwise
        // one.
        const Vec2 along = figure[(i + 1) % figure.size()] - figure[i];
        // Corners that coincide give no direction to normalize.
        if (glm::length(along) < kOnEdge) continue;
        edges.push_back(
            {stencil.view, figure[i], glm::normalize(Vec2(along.y, -along.x)) * winding});
    }
    return edges;
}

/// What lies within the edge (`side` -1) or beyond it (1); empty when nothing does.
Face clipped(const Face& face, const Edge& edge, float side) {
    Face kept;
    bool has_area = false;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const ModelVertex& from = face[i];
        const ModelVertex& to = face[(i + 1) % face.size()];
        const float start = edge.beyond(from) * side;
        const float end = edge.beyond(to) * side;
        has_area = has_area || start > kOnEdge;
        if (start >= -kOnEdge) kept.push_back(from);
        // A new corner is needed only where the ends lie clearly on opposite sides, which also
        // keeps the divisor from being zero. With distances 3 and -1 the share is 3 / 4.
        if (std::min(start, end) < -kOnEdge && std::max(start, end) > kOnEdge) {
            const float share = start / (start - end);
            kept.push_back({lerp(from.position, to.position, share),
                            glm::normalize(lerp(from.normal, to.normal, share)),
                            lerp(from.color, to.color, share)});
        }
    }
    return has_area ? kept : Face{};
}

/// A triangle, parted by a stencil.
struct Pieces {
    Face within;
    std::vector<Face> around;
};

Pieces part(const Face& triangle, const std::vector<Edge>& edges) {
    // Throws if the figure has no edges, so a stencil needs a real outline.
    if (!isSeen(edges.at(0).view, triangle)) return {.around = {triangle}};
    Pieces pieces{.within = triangle};
    for (const Edge& edge : edges) {
        // The part beyond is taken before `within` shrinks, so the pieces don't overlap. Some may
        // be empty, and `addFace` draws nothing for those.
        pieces.around.push_back(clipped(pieces.within, edge, 1));
        pieces.within = clipped(pieces.within, edge, -1);
        // The triangle misses the figure after all. It is returned whole, not in the pieces cut so
        // far.
        if (pieces.within.empty()) return {.around = {triangle}};
    }
    return pieces;
}

std::vector<Pieces> partAll(const MeshBuilder& surface, const std::vector<Edge>& edges) {
    std::vector<Pieces> all;
    const auto& corners = surface.vertices();
    // Three vertices in a row are one triangle, so their count must be a multiple of three.
    for (auto first = corners.begin(); first != corners.end(); first += 3) {
        all.push_back(part({first, first + 3}, edges));
    }
    return all;
}

void addFace(MeshBuilder& mesh, const Face& face) {
    // A fan from the first corner, which works because clipping a triangle by straight lines
    // leaves it convex.
    for (std::size_t i = 2; i < face.size(); ++i) mesh.triangle(face[0], face[i - 1], face[i]);
}

void addRim(MeshBuilder& rim, const Face& hole, const Edge& edge, float depth, Color color) {
    for (std::size_t i = 0; i < hole.size(); ++i) {
        const ModelVertex& from = hole[i];
        const ModelVertex& to = hole[(i + 1) % hole.size()];
        // Only borders that lie on the figure's edge get a wall; those shared with neighbouring
        // triangles inside the hole are skipped.
        if (std::abs(edge.beyond(from)) > kOnEdge || std::abs(edge.beyond(to)) > kOnEdge) continue;
        rim.quad(from.position, to.position, to.position + to.normal * depth,
                 from.position + from.normal * depth, color);
    }
}

}  // namespace

Stencil Stencil::box(View view, Vec2 corner, Vec2 opposite, float radius, int steps) {
    const Vec2 low = glm::min(corner, opposite);
    const Vec2 high = glm::max(corner, opposite);
    if (radius > 0) return {view, roundedOutline(low, high, radius, steps)};
    return {view, {low, {high.x, low.y}, high, {low.x, high.y}}};
}

Stencil Stencil::grown(float margin) const {
    const Vec2 middle = (least() + most()) / 2.0f;
    // Scales each axis by itself. A box of 2 by 1 with margin 0.1 gets the factors 1.1 and 1.2 and
    // becomes 2.2 by 1.2. The figure needs some extent on both axes, and shrinking must stay below
    // half the shorter one.
    const Vec2 factor = 1.0f + margin / (most() - middle);
    Stencil larger = *this;
    for (Vec2& corner : larger.figure) corner = middle + (corner - middle) * factor;
    return larger;
}

Vec2 Stencil::least() const {
    return {std::ranges::min(figure, {}, [](Vec2 corner) { return corner.x; }).x,
            std::ranges::min(figure, {}, [](Vec2 corner) { return corner.y; }).y};
}

Vec2 Stencil::most() const {
    return {std::ranges::max(figure, {}, [](Vec2 corner) { return corner.x; }).x,
            std::ranges::max(figure, {}, [](Vec2 corner) { return corner.y; }).y};
}

MeshBuilder traced(const MeshBuilder& surface, const Stencil& stencil, Color color, float lift) {
    MeshBuilder patch;
    for (const Pieces& pieces : partAll(surface, edgesOf(stencil))) addFace(patch, pieces.within);
    patch.edit([&](ModelVertex& vertex) {
        vertex.position += vertex.normal * lift;
        vertex.color = color;
    });
    return patch;
}

MeshBuilder cutOut(MeshBuilder& surface, const Stencil& stencil, float depth, Color rim_color) {
    const std::vector<Edge> edges = edgesOf(stencil);
    MeshBuilder rest;
    MeshBuilder rim;
    for (const Pieces& pieces : partAll(surface, edges)) {
        for (const Face& face : pieces.around) addFace(rest, face);
        for (const Edge& edge : edges) addRim(rim, pieces.within, edge, depth, rim_color);
    }
    // Replaced only after all triangles have been read from it. The rim is not part of it, so the
    // caller has to add that where it belongs.
    surface = std::move(rest);
    return rim;
}

}  // namespace velmora
