/*
 * Reads a hull from its description and builds its skin from level rings. `ring` joins a rounded
 * quarter of the front to one of the back and mirrors them; `mesh` stacks such rings at the
 * heights where the section, an end profile or the paint changes. `onFront` solves the same end
 * curve for a single point, so that other parts can be set on the front. The checks in `read` are
 * what the later lookups rely on.
 */
#include "content/stock/shapes/hull.h"

#include <numbers>
#include <set>

namespace velmora {
namespace {

constexpr float kCreaseAngle = 38;

/// The second number of a list of (height, number) at any height.
float valueAt(const Outline& points, float y) {
    if (points.empty()) return 0;
    // Below the first point and above the last the nearest number holds. Between (1, 1.4) and (2,
    // 1.0) a height of 1.5 gives 1.2. Where two points share a height the later one counts there,
    // and the strict comparison keeps the two ends of the interpolation apart.
    const auto above = std::ranges::find_if(points, [&](Vec2 point) { return point.x > y; });
    if (above == points.begin()) return above->y;
    const Vec2 below = *(above - 1);
    if (above == points.end()) return below.y;
    return lerp(below.y, above->y, inverseLerp(below.x, above->x, y));
}

Outline readRising(const Description& entry, std::string_view key) {
    const Outline points = entry.list<Vec2>(key);
    if (!std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) {
        entry[key].fail("the heights must rise");
    }
    return points;
}

Hull::End readEnd(const Description& hull, std::string_view key) {
    Hull::End end;
    if (!hull.has(key)) return end;
    const Description entry = hull[key];
    entry.allowOnly({"profile", "depth", "roundness", "facets"});
    return {readRising(entry, "profile"), entry.get("depth", end.depth),
            entry.get("roundness", end.roundness), entry.get("facets", end.facets)};
}

/// From the tip to the side, as (share of the half width, share of the depth).
Outline quarterOf(const Hull::End& end, Detail detail) {
    // A flat end is just the corner at full width; its depth share is of no matter, as the depth
    // is 0.
    if (end.depth == 0) return {{1, 0}};
    constexpr std::array kMostFacets{12, 3, 2};
    const int facets = std::min(end.facets, kMostFacets.at(static_cast<std::size_t>(detail)));
    Outline quarter;
    for (int i = 0; i < facets; ++i) {
        const float angle = std::numbers::pi_v<float> / 2 * i / facets;
        quarter.emplace_back(std::pow(std::sin(angle), end.roundness),
                             1 - std::pow(std::cos(angle), end.roundness));
    }
    // The last corner is written out because the cosine of a rounded quarter turn can fall just
    // below 0, and a broken power of that is not a number.
    quarter.emplace_back(1, 1);
    return quarter;
}

}  // namespace

Hull Hull::read(const Description& entry, float from_z, float to_z) {
    Hull hull{.from_z = from_z, .to_z = to_z, .section = readRising(entry, "section")};
    if (hull.section.size() < 2) entry.fail("a section needs two points or more");
    // "ends" serves for both and takes precedence over "front" and "back"; an end that is not
    // described stays upright and flat.
    hull.front = readEnd(entry, entry.has("ends") ? "ends" : "front");
    hull.back = readEnd(entry, entry.has("ends") ? "ends" : "back");
    for (const Description& band : entry["bands"].items()) {
        hull.bands.push_back({band.get("to", hull.top()), band.get<Color>("color")});
    }
    // `mesh` takes the first band that reaches a height without checking that there is one, so the
    // last band has to cover the top. Bands belong in rising order: one listed after a higher band
    // would not be picked.
    if (hull.bands.empty() || hull.bands.back().top < hull.top()) {
        entry["bands"].fail("the last band must reach the top");
    }
    return hull;
}

float Hull::halfWidth(float y) const {
    return valueAt(section, y);
}

std::vector<Vec3> Hull::ring(float y, Detail detail) const {
    const float width = halfWidth(y);
    Outline half;
    for (const Vec2 point : quarterOf(front, detail)) {
        half.emplace_back(point.x * width,
                          from_z + valueAt(front.profile, y) + point.y * front.depth);
    }
    // The rear quarter is walked backwards, from the side to the tip, so the half outline goes on
    // round the body without a jump. The choice of corners does not depend on the height, which
    // lets `loft` match one ring to the next.
    const Outline rear = quarterOf(back, detail);
    for (auto point = rear.rbegin(); point != rear.rend(); ++point) {
        half.emplace_back(point->x * width,
                          to_z - valueAt(back.profile, y) - point->y * back.depth);
    }
    std::vector<Vec3> corners;
    for (const Vec2 point : mirroredOutline(half)) corners.emplace_back(point.x, y, point.y);
    return corners;
}

MeshBuilder Hull::mesh(Detail detail) const {
    std::set<float> levels;
    for (const Outline* points : {&section, &front.profile, &back.profile}) {
        for (const Vec2 point : *points) levels.insert(point.x);
    }
    // Band tops become rings too, so a change of paint falls on an edge. Heights that the ends or
    // bands name outside the section are dropped, as the body ends there.
    for (const Band& band : bands) levels.insert(band.top);
    std::erase_if(levels, [&](float y) { return y < section.front().x || y > top(); });

    std::vector<std::vector<Vec3>> rings;
    for (const float y : levels) rings.push_back(ring(y, detail));
    const auto paint = [&](int row, int) {
        // A row takes its colour by its upper ring: with bands up to 1.2 and 3 and rings at 1, 1.2
        // and 3, row 0 gets the first band and row 1 the second.
        const float y = rings[row + 1][0].y;
        return std::ranges::find_if(bands, [&](const Band& band) { return band.top >= y; })->color;
    };
    MeshBuilder skin;
    skin.loft(rings, {.paint = paint, .smooth_below = kCreaseAngle, .capped = false});
    skin.polygon(rings.back(), kUp, bands.back().color);
    if (detail == Detail::Near) skin.polygon(rings.front(), -kUp, stock::kBlack);
    return skin;
}

Vec3 Hull::onFront(Vec2 seen) const {
    // This undoes the powers in `quarterOf`: with a roundness of 1 and x at 0.6 of the half width,
    // the sine is 0.6, the cosine 0.8 and the point 0.2 of the depth behind the tip. The clamp
    // holds points beyond the side at full depth. Facets are ignored, so the result may lie
    // slightly off the mesh.
    const float sine = std::pow(clamp01(std::abs(seen.x) / halfWidth(seen.y)), 1 / front.roundness);
    const float share = 1 - std::pow(1 - sine * sine, front.roundness / 2);
    return {seen, from_z + valueAt(front.profile, seen.y) + share * front.depth};
}

}  // namespace velmora
