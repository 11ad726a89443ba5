/*
 * Turns the landform into a triangle mesh and answers questions about the ground from that mesh.
 * The constructor picks the parcels in reach, gathers points along strips, shores and fields,
 * samples the landform there and joins the points by Delaunay triangulation. It drops triangles
 * that are too long or would close a tunnel's mouth. Triangles hold indices into the points, and a
 * grid finds them by place. Both at() and draped() blend the corners with the same weights, so
 * their heights lie on the mesh.
 */
#include "content/routes/land/terrain.h"

#include <set>

#include "content/routes/land/delaunay.h"

namespace velmora {

namespace {

/// The far clip distance, and room for the cameras that stand beside the train.
constexpr float kReach = 345;
constexpr int kStepsAcrossParcel = 4;
// Longer triangles only bridge gaps at the rim. Even the thinned points of open water, about 25
// apart, stay well below this.
constexpr float kLongestEdge = 60;

constexpr float kRowStep = 6;
/// The points of a row, measured outwards from the levelled earth.
constexpr std::array kRowOffsets{0.0f, 1.6f, 4.5f, 8.0f, 13.0f};
constexpr float kRowsReach = 17;
/// The two rows at the end of a bridge or tunnel stand this far to either side of it.
constexpr float kPortalGap = 0.3f;
constexpr std::array kShoreOffsets{0.0f, 4.0f, -4.0f};

/// Gathers the points that the ground is stretched over, the most important first.
class PointGatherer {
public:
    PointGatherer(const Corridor& corridor, const Landform& landform)
        : corridor(corridor), landform(landform) {}

    void addRows(const Strip& strip) {
        for (const Span& span : strip.spans()) {
            // These rows go in before the ordinary ones, which then give way to them. Each end
            // gets a pair 0.6 apart, so that the jump in the ground there happens within that
            // strip.
            for (const float end : {span.stretch.from, span.stretch.to}) {
                addRow(strip, end - kPortalGap, kPortalGap);
                addRow(strip, end + kPortalGap, kPortalGap);
            }
        }
        const Stretch extent = strip.extent();
        for (float chainage = extent.from; chainage < extent.to; chainage += kRowStep)
            addRow(strip, chainage, 1);
        addRow(strip, extent.to, 1);
    }

    void addParcel(const Parcel& parcel) {
        // Stops short of the far edges, whose points come from the neighbouring parcels.
        for (int x = 0; x < kStepsAcrossParcel; ++x) {
            for (int y = 0; y < kStepsAcrossParcel; ++y) {
                const Vec2 place = parcel.at(Vec2(x, y) / float{kStepsAcrossParcel});
                const LandSample land = landform.at(place);
                const bool open_water = land.shore < -40 && (x % 2 != 0 || y % 2 != 0);
                // Shore points go first, so that the grid point gives way if one of them is within
                // 2.5 of it.
                if (std::abs(land.shore) < 10) addShoreNear(place, land.shore);
                if (!open_water) addAwayFromRows(place, 2.5f);
            }
        }
        // The other two edges are these same edges of the neighbouring parcels.
        addEdgeAmongRows(parcel.corners[0], parcel.corners[1]);
        addEdgeAmongRows(parcel.corners[0], parcel.corners[3]);
    }

    std::vector<Vec2> inWalkingOrder() && {
        std::ranges::sort(places, {}, [](Vec2 place) {
            // Bands are walked in alternate directions, so that points that follow each other lie
            // close together. An odd negative band leaves a remainder of -1, which also counts as
            // not 0.
            const int band = static_cast<int>(std::floor(place.y / Parcels::kSize));
            return std::tuple(band, band % 2 == 0 ? place.x : -place.x, place.y);
        });
        return std::move(places);
    }

private:
    void add(Vec2 place, float room) {
        bool crowded = false;
        // Whoever claims a place first keeps it, so the order of the calls ranks the points. Only
        // the newcomer's room is checked.
        taken.visit(place - room, place + room,
                    [&](Vec2 other) { crowded |= glm::distance(place, other) < room; });
        if (crowded) return;
        taken.add(place, place, place);
        places.push_back(place);
    }

    void addRow(const Strip& strip, float chainage, float room) {
        const Pose pose = strip.poseAt(chainage);
        for (const float offset : kRowOffsets) {
            for (const float side : {-1.0f, 1.0f}) {
                add(fromAbove(pose.at({side * (strip.halfWidthAt(chainage) + offset), 0, 0})),
                    room);
            }
        }
    }

    void addAwayFromRows(Vec2 place, float room) {
        const Bearing bearing = corridor.nearest(place);
        // Past the ends of a strip there are no rows to keep clear of, so the point's own room is
        // enough.
        const bool beside_rows =
            corridor.strips()[bearing.strip].extent().contains(bearing.chainage);
        if (bearing.outside > (beside_rows ? kRowsReach : room)) add(place, room);
    }

    /// Close together, so that the border of two fields stays straight between the rows' points.
    void addEdgeAmongRows(Vec2 from, Vec2 to) {
        constexpr int kSteps = 20;
        for (int step = 0; step < kSteps; ++step) {
            const Vec2 place = lerp(from, to, static_cast<float>(step) / kSteps);
            const float outside = corridor.nearest(place).outside;
            if (outside > kRowOffsets[2] && outside < kRowsReach + 4) add(place, 1);
        }
    }

    void addShoreNear(Vec2 place, float shore) {
        const Vec2 slope(landform.at(place + Vec2(1, 0)).shore - shore,
                         landform.at(place + Vec2(0, 1)).shore - shore);
        // Where the distance to the shore hardly changes, the division below would throw the
        // points far away.
        if (glm::length(slope) < 0.3f) return;
        for (const float offset : kShoreOffsets) {
            // One step along the slope to where the shore distance should equal the offset. With a
            // distance of 6, a slope of (1, 0) and an offset of 4, the point moves by -2 in x.
            addAwayFromRows(place + slope * (offset - shore) / glm::dot(slope, slope), 3);
        }
    }

    const Corridor& corridor;
    const Landform& landform;
    std::vector<Vec2> places;
    GroundGrid<Vec2> taken{8};
};

std::vector<Parcel> parcelsInReach(const Corridor& corridor, const Parcels& parcels) {
    constexpr int kCells = static_cast<int>(kReach / Parcels::kSize) + 2;
    // The squares around successive places overlap. The set drops the duplicates and fixes the
    // order of the parcels, which decides whose points win when they crowd each other.
    std::set<std::pair<int, int>> cells;
    for (const Strip& strip : corridor.strips()) {
        for (float chainage = strip.extent().from; chainage < strip.extent().to;
             chainage += Parcels::kSize) {
            const glm::ivec2 center =
                parcels.around(fromAbove(strip.poseAt(chainage).position)).cell;
            for (int x = -kCells; x <= kCells; ++x) {
                for (int y = -kCells; y <= kCells; ++y) cells.emplace(center.x + x, center.y + y);
            }
        }
    }
    std::vector<Parcel> found;
    for (const auto& [x, y] : cells) {
        const Parcel parcel = parcels.parcel({x, y});
        if (corridor.nearest(parcel.center()).outside < kReach) found.push_back(parcel);
    }
    return found;
}

/// The part of a convex figure on the inner side of the edge from `a` to `b` of a ground triangle.
Outline clipped(const Outline& figure, Vec2 a, Vec2 b) {
    Outline kept;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const Vec2 from = figure[i];
        const Vec2 to = figure[(i + 1) % figure.size()];
        const float from_inside = crossOf(from - a, b - a);
        const float to_inside = crossOf(to - a, b - a);
        if (from_inside >= 0) kept.push_back(from);
        // Only for strictly opposite signs: a corner on the edge was kept above and would
        // otherwise appear twice. With 3 inside and -1 outside, the cut lies 3/4 of the way along.
        if (from_inside * to_inside < 0)
            kept.push_back(lerp(from, to, from_inside / (from_inside - to_inside)));
    }
    return kept;
}

std::pair<Vec2, Vec2> boundsOf(const Outline& figure) {
    std::pair bounds(figure[0], figure[0]);
    for (const Vec2& corner : figure)
        bounds = {glm::min(bounds.first, corner), glm::max(bounds.second, corner)};
    return bounds;
}

}  // namespace

Terrain::Terrain(const Corridor& corridor, const Landform& landform, const Parcels& parcels)
    : covered(parcelsInReach(corridor, parcels)) {
    PointGatherer gatherer(corridor, landform);
    for (const Strip& strip : corridor.strips()) gatherer.addRows(strip);
    for (const Parcel& parcel : covered) gatherer.addParcel(parcel);
    const std::vector<Vec2> places = std::move(gatherer).inWalkingOrder();

    // Keeps the order of the places, because the triangles' indices are used for both lists.
    for (const Vec2& place : places) {
        const LandSample land = landform.at(place);
        all_points.push_back({.position = atHeight(place, land.height), .land = land});
    }
    for (const auto& [a, b, c] : delaunayTriangles(places)) {
        const float longest =
            std::max({glm::distance(places[a], places[b]), glm::distance(places[b], places[c]),
                      glm::distance(places[c], places[a])});
        // Swapping two corners makes the triangle face up, without which add() would drop it.
        if (longest < kLongestEdge && !blocksTunnel({a, c, b}, corridor)) add({a, c, b});
    }
    // The slight pull upwards gives a point that no triangle uses a length to divide by.
    for (Point& point : all_points) point.normal = glm::normalize(point.normal + kUp * 1e-3f);
}

bool Terrain::blocksTunnel(const Triangle& triangle, const Corridor& corridor) const {
    const auto in_tunnel = [&](int point) {
        const Bearing& bearing = all_points[point].land.bearing;
        const Span* span = corridor.strips()[bearing.strip].spanAt(bearing.chainage);
        return span != nullptr && span->isTunnel();
    };
    const auto over_line = [&](int point) { return all_points[point].land.bearing.outside < 0.5f; };
    // One or two corners in the tunnel mean that the triangle spans the portal. If it also lies
    // wholly over the line, it would hang across the opening like a curtain.
    return std::ranges::count_if(triangle, in_tunnel) % 3 != 0 &&
           std::ranges::all_of(triangle, over_line);
}

void Terrain::add(const Triangle& triangle) {
    const Vec3 a = all_points[triangle[0]].position;
    const Vec3 b = all_points[triangle[1]].position;
    const Vec3 c = all_points[triangle[2]].position;
    const Vec3 area = glm::cross(b - a, c - a);
    // The y part is twice the area seen from above, so slivers and downward faces end here. It
    // also weights the normal, so that a steep face counts by the ground it covers and not by its
    // full surface.
    if (area.y <= 0) return;
    for (const int corner : triangle) all_points[corner].normal += glm::normalize(area) * area.y;
    const auto [least, most] = boundsOf({fromAbove(a), fromAbove(b), fromAbove(c)});
    grid.add(static_cast<int>(all_triangles.size()), least, most);
    all_triangles.push_back(triangle);
}

Vec3 Terrain::weightsIn(const Triangle& triangle, Vec2 place) const {
    const Vec2 a = fromAbove(all_points[triangle[0]].position) - place;
    const Vec2 b = fromAbove(all_points[triangle[1]].position) - place;
    const Vec2 c = fromAbove(all_points[triangle[2]].position) - place;
    // Each corner weighs as much as the area opposite it, and less than 0 if the place is beyond
    // that side. The sum is not 0, since add() keeps no triangle without area.
    const Vec3 areas(crossOf(b, c), crossOf(c, a), crossOf(a, b));
    return areas / (areas.x + areas.y + areas.z);
}

Terrain::Point Terrain::blended(const Triangle& triangle, Vec3 weights) const {
    const auto blend = [&](auto value_of) {
        return value_of(all_points[triangle[0]]) * weights.x +
               value_of(all_points[triangle[1]]) * weights.y +
               value_of(all_points[triangle[2]]) * weights.z;
    };
    // Values such as the strip's index cannot be averaged, so they come from the corner with the
    // greatest weight. With equal weights, as from middleOf(), that is the last corner.
    const int nearest = weights.x > std::max(weights.y, weights.z) ? 0
                        : weights.y > weights.z                    ? 1
                                                                   : 2;
    Point point = all_points[triangle[nearest]];
    point.position = blend([](const Point& p) { return p.position; });
    point.normal = glm::normalize(blend([](const Point& p) { return p.normal; }));
    point.land.height = point.position.y;
    point.land.shore = blend([](const Point& p) { return p.land.shore; });
    point.land.bearing.outside = blend([](const Point& p) { return p.land.bearing.outside; });
    return point;
}

std::optional<Terrain::Point> Terrain::at(Vec2 place) const {
    std::optional<Point> found;
    grid.visit(place, place, [&](int index) {
        if (found) return;
        const Vec3 weights = weightsIn(all_triangles[index], place);
        // The tolerance keeps a place on a shared edge from falling between two triangles through
        // rounding.
        if (std::min({weights.x, weights.y, weights.z}) > -1e-4f)
            found = blended(all_triangles[index], weights);
    });
    return found;
}

MeshBuilder Terrain::draped(Outline figure, float lift, Color color) const {
    // The pieces keep the figure's winding, so this makes them face up. The figure needs at least
    // one corner, as boundsOf() reads the first.
    if (signedArea(figure) > 0) std::ranges::reverse(figure);
    std::set<int> under;
    const auto [least, most] = boundsOf(figure);
    grid.visit(least, most, [&](int index) { under.insert(index); });

    MeshBuilder mesh;
    for (const int index : under) {
        const Triangle& triangle = all_triangles[index];
        Outline piece = figure;
        for (std::size_t i = 0; i < 3; ++i) {
            piece = clipped(piece, fromAbove(all_points[triangle[i]].position),
                            fromAbove(all_points[triangle[(i + 1) % 3]].position));
        }
        const auto vertex = [&](std::size_t corner) {
            const Point point = blended(triangle, weightsIn(triangle, piece[corner]));
            return ModelVertex{atHeight(piece[corner], point.position.y + lift), point.normal,
                               color};
        };
        // A fan from the first corner, which works because clipping keeps a convex figure convex.
        // A piece with fewer than three corners adds nothing.
        for (std::size_t i = 2; i < piece.size(); ++i)
            mesh.triangle(vertex(0), vertex(i - 1), vertex(i));
    }
    return mesh;
}

}  // namespace velmora
