/*
 * Builds a Delaunay triangulation by adding points one at a time to a huge outer triangle, then
 * returns the triangles that touch none of its corners. For each point it walks to the triangle
 * that holds it, gathers the neighbours whose circles contain it, and fills the hole with a fan
 * around the point. Triangles live in flat arrays of corners and of twins, the same edge as seen
 * from the neighbour, and both must be kept in step.
 */
#include "content/routes/land/delaunay.h"

namespace velmora {

namespace {

constexpr int kNone = -1;
/// The grid that points are snapped to, so that the tests below are exact.
constexpr float kStepsPerUnit = 64;
// In steps, so 262144 units. All input must lie well within the outer triangle. Differences then
// stay within 2^25 and sums of two products within 2^51, which fits 64 bits; the products in
// `inCircle` reach about 2^102 and need the wide type.
constexpr std::int64_t kFarAway = 1 << 24;

using Point = glm::vec<2, std::int64_t>;
using Wide = __int128;

// Twice the signed area of the triangle, positive when it is wound from x towards y: (0,0), (1,0),
// (0,1) gives 1. Zero means that the three lie on one line.
std::int64_t turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c wound from x towards y; the other way round the sign flips. A point exactly on
// the circle does not count as inside, so four points on one circle keep the triangles they have.
bool inCircle(Point a, Point b, Point c, Point p) {
    const auto lifted = [&](Point q) {
        return Wide{(q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y)};
    };
    return lifted(a) * turn(p, b, c) + lifted(b) * turn(p, c, a) + lifted(c) * turn(p, a, b) > 0;
}

/// Bowyer-Watson: each new point replaces the triangles whose circles hold it by a fan. Edges are
/// numbered three to a triangle, each running from its corner to the next.
class Triangulation {
public:
    explicit Triangulation(const std::vector<Vec2>& input) : count(static_cast<int>(input.size())) {
        for (const Vec2& point : input) points.emplace_back(glm::round(point * kStepsPerUnit));
        points.insert(points.end(), {{-kFarAway, -kFarAway}, {kFarAway, -kFarAway}, {0, kFarAway}});
        corners = {count, count + 1, count + 2};
        twins = {kNone, kNone, kNone};
        fan_at.resize(points.size());
        for (int point = 0; point < count; ++point) insert(point);
    }

    std::vector<std::array<int, 3>> innerTriangles() const {
        std::vector<std::array<int, 3>> triangles;
        for (std::size_t edge = 0; edge < corners.size(); edge += 3) {
            const std::array triangle{corners[edge], corners[edge + 1], corners[edge + 2]};
            // The outer corners are numbered from `count` upwards, so one comparison with the
            // greatest index drops each triangle that uses one.
            if (std::ranges::max(triangle) < count) triangles.push_back(triangle);
        }
        return triangles;
    }

private:
    struct Rim {
        int from;
        int to;
        int twin;
    };

    static int first(int edge) { return edge - edge % 3; }
    // Stays within the triangle: edge 7 is followed by 8, and 8 by 6.
    static int next(int edge) { return first(edge) + (edge + 1) % 3; }
    Point start(int edge) const { return points[corners[edge]]; }

    // Walks from the last triangle filled, crossing an edge whenever the point lies strictly
    // beyond it. The twin just crossed has the point on its inner side, so `passed` restarts at 1
    // and not at 0. Three edges in a row without a crossing mean that the point is inside or on
    // the border.
    int triangleAround(Point point) const {
        int edge = latest;
        for (int passed = 0; passed < 3;) {
            const bool beyond = turn(start(edge), start(next(edge)), point) < 0;
            edge = next(beyond ? twins[edge] : edge);
            passed = beyond ? 1 : passed + 1;
        }
        return first(edge);
    }

    void insert(int point) {
        std::vector<int> cavity{triangleAround(points[point])};
        std::vector<Rim> rim;
        // Goes by index because `cavity` grows during the loop. Edges between two cavity triangles
        // vanish; the others form the rim, copied out here because `fill` overwrites the triangles
        // they come from.
        for (std::size_t i = 0; i < cavity.size(); ++i) {
            for (int edge = cavity[i]; edge < cavity[i] + 3; ++edge) {
                const int other = twins[edge] == kNone ? kNone : first(twins[edge]);
                if (std::ranges::count(cavity, other) > 0) continue;
                if (other != kNone &&
                    inCircle(start(other), start(other + 1), start(other + 2), points[point])) {
                    cavity.push_back(other);
                } else {
                    rim.push_back({corners[edge], corners[next(edge)], twins[edge]});
                }
            }
        }
        fill(std::move(cavity), rim, point);
    }

    void fill(std::vector<int> slots, const std::vector<Rim>& rim, int point) {
        // A hole of n triangles has n + 2 rim edges, so the old slots are reused and two new ones
        // added, which leaves no gaps in the arrays.
        while (slots.size() < rim.size()) {
            slots.push_back(static_cast<int>(corners.size()));
            corners.resize(corners.size() + 3);
            twins.resize(corners.size());
        }
        for (std::size_t i = 0; i < rim.size(); ++i) {
            std::ranges::copy(std::array{rim[i].from, rim[i].to, point},
                              corners.begin() + slots[i]);
            join(slots[i], rim[i].twin);
            fan_at[rim[i].from] = slots[i];
        }
        // Needs a second pass, because `fan_at` must know the whole fan first. Edge 1 of a
        // triangle runs from `to` to the new point; its twin is edge 2 of the triangle that starts
        // at `to`, which runs back.
        for (std::size_t i = 0; i < rim.size(); ++i) join(slots[i] + 1, fan_at[rim[i].to] + 2);
        // The next walk begins here, which keeps it short when the next point is near.
        latest = slots.front();
    }

    void join(int edge, int twin) {
        twins[edge] = twin;
        if (twin != kNone) twins[twin] = edge;
    }

    int count;
    std::vector<Point> points;
    std::vector<int> corners;
    std::vector<int> twins;
    /// While a fan is filled in: its triangle that starts at each point.
    std::vector<int> fan_at;
    int latest = 0;
};

}  // namespace

// Fewer than three points give an empty result, since each triangle then has an outer corner.
std::vector<std::array<int, 3>> delaunayTriangles(const std::vector<Vec2>& points) {
    return Triangulation(points).innerTriangles();
}

}  // namespace velmora
