#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/routes/land/landform.h"
#include "content/routes/land/parcels.h"

namespace velmora {

/// The ground as triangles, out to beyond where a camera on the line can see. Their edges follow
/// the earthworks, the shores and the parcels. Whatever stands on the ground takes its height from
/// here, not from the landform, so that nothing floats between two points.
class Terrain {
public:
    struct Point {
        Vec3 position;
        Vec3 normal{0};
        LandSample land;
    };
    /// Seen from above.
    using Triangle = std::array<int, 3>;

    Terrain(const Corridor& corridor, const Landform& landform, const Parcels& parcels);

    const std::vector<Point>& points() const { return all_points; }
    const std::vector<Triangle>& triangles() const { return all_triangles; }
    /// The parcels that it covers.
    const std::vector<Parcel>& parcels() const { return covered; }

    /// Blended from the triangle there; none off the edge of the ground.
    std::optional<Point> at(Vec2 place) const;
    Point middleOf(const Triangle& triangle) const { return blended(triangle, Vec3(1.0f / 3)); }
    /// A convex figure, cut to lie `lift` above the ground everywhere.
    MeshBuilder draped(Outline figure, float lift, Color color) const;

private:
    bool blocksTunnel(const Triangle& triangle, const Corridor& corridor) const;
    void add(const Triangle& triangle);
    Vec3 weightsIn(const Triangle& triangle, Vec2 place) const;
    Point blended(const Triangle& triangle, Vec3 weights) const;

    std::vector<Parcel> covered;
    std::vector<Point> all_points;
    std::vector<Triangle> all_triangles;
    GroundGrid<int> grid{12};
};

}  // namespace velmora
