/*
 * Turns shapes and glyphs into the vertices, indices and batches of a draw list. Edges are
 * smoothed without multisampling: shapes are built of contours or bands whose alpha falls to zero
 * across a fringe one pixel wide. Each shape calls `begin` first, which picks the batch and gives
 * the index of the next vertex, then adds vertices and joins them with `addQuad`. Plain shapes
 * take their colour from the solid spot on the glyph sheet, so they can share a batch with text.
 */
#include "platform/ui/paint/painter.h"

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// Half the width of the fringe that smooths an edge.
constexpr float kFringe = 0.5f;

/// Where a line turns by more than about 20 degrees it gets a round corner; where it turns less,
/// the mitred joint of its strip lies within a fifth of a pixel of a round one.
constexpr float kGentlestCorner = 0.94f;
/// Pieces shorter than this, in pixels, are left out of a line.
constexpr float kShortestPiece = 1e-3f;

/// Enough straight pieces for a quarter circle to look round.
int cornerSegments(float radius) {
    // A radius of 16 gives ceil(4 * 1.3) = 6 pieces. There is at least one, since callers divide
    // by the count.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * 1.3f)), 1, 24);
}

// Any radius that is too large becomes half the shorter side, so a box of 100 by 20 with radius 50
// gets round ends of 10. `line` relies on this.
float fittingRadius(const Rect& area, float radius) {
    return std::clamp(radius, 0.0f, std::min(area.width(), area.height()) / 2);
}

std::uint8_t toByte(float value) {
    // Adding a half and flooring, as before: std::lround differs for a value just under a half.
    return static_cast<std::uint8_t>(std::floor(clamp01(value) * 255 + 0.5f));
}

Brush plain(Color color) {
    Brush brush;
    brush.color = color;
    return brush;
}

}  // namespace

Painter::Painter(DrawList& draw_list, GlyphCache& glyph_cache)
    : clip{{}, draw_list.screen_size}, list(draw_list), glyphs(glyph_cache) {}

void Painter::box(const Rect& area, float radius, const Brush& brush) {
    if (area.empty()) {
        return;
    }
    if (radius <= 0) {
        std::array<DrawList::Vertex, 4> corners;
        const std::array<Vec2, 4> at{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = vertex(area.at(at[i]), 1, brush);
        }
        // Judged by the finished vertices, as a fade or the painter's opacity can make an opaque
        // brush translucent.
        const bool opaque =
            !brush.picture && std::ranges::all_of(corners, [](const DrawList::Vertex& corner) {
                return corner.color[3] == 255;
            });
        const std::uint32_t first = begin(brush.picture, opaque);
        list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
        addQuad(first, first + 1, first + 2, first + 3);
        return;
    }
    // `first` is also where the inner, fully covered contour starts, which the strips below fill.
    // `addContours` itself only joins that contour to the transparent one around it.
    const std::uint32_t first = begin(brush.picture);
    const std::array<Contour, 2> contours{{{-kFringe, 1}, {kFringe, 0}}};
    const std::uint32_t count = addContours(area, radius, contours, brush);
    // Level strips between the left and the right side: a fan's slivers are slow to rasterise.
    for (std::uint32_t step = 0; step + 1 < count / 2; ++step) {
        addQuad(first + step, first + step + 1, first + count - step - 2, first + count - step - 1);
    }
}

void Painter::border(const Rect& area, float radius, float thickness, Color color) {
    // At least one pixel, so that the inner and the outer fringe do not cross. A thickness of 3
    // puts the contours at -3.5, -2.5, -0.5 and 0.5, which keeps the border inside the area.
    const float inner = std::max(thickness, 2 * kFringe);
    const std::array<Contour, 4> contours{
        {{-inner - kFringe, 0}, {-inner + kFringe, 1}, {-kFringe, 1}, {kFringe, 0}}};
    addContours(area, radius, contours, plain(color));
}

void Painter::shadow(const Rect& area, float radius, float blur, Color color) {
    // The inner contour is drawn in by as much as the shadow drops, so its lower edge falls on
    // that of the area. The middle is not filled, and this keeps the gap from showing below a box
    // of the same area.
    const float drop = blur / 4;
    const std::array<Contour, 3> contours{{{-drop, 1}, {blur * 0.3f, 0.3f}, {blur, 0}}};
    addContours(area.moved({0, -drop}), radius, contours, plain(color));
}

void Painter::surround(const Rect& hole, float radius, float softness, Color color) {
    // No corner of the window is farther from the hole's centre than the window's diagonal plus
    // that centre's distance from the origin, so the outer contour lies beyond them all.
    const float beyond = 2 * glm::length(list.screen_size) + glm::length(hole.centre());
    const std::array<Contour, 3> contours{{{0, 0}, {std::max(softness, 1.0f), 1}, {beyond, 1}}};
    addContours(hole, radius, contours, plain(color));
}

// `turn` is a fraction of the full circle, clockwise from the top: 0.25 ends at the right.
void Painter::arc(Vec2 centre, float radius, float thickness, float turn, Color color) {
    if (turn <= 0) {
        return;
    }
    const float inner = radius - thickness;
    // Here the offsets are distances from the centre. When the thickness reaches the radius, the
    // innermost band sits at the centre with full alpha, and the ring becomes a filled sector.
    const std::array<Contour, 4> bands{{{std::max(inner - kFringe, 0.0f), inner > 0 ? 0.0f : 1.0f},
                                        {std::max(inner + kFringe, 0.0f), 1},
                                        {radius - kFringe, 1},
                                        {radius + kFringe, 0}}};
    // A positive `turn` gives at least one step, so the division below is never by zero. A quarter
    // turn at radius 16 takes 6.
    const auto steps = static_cast<std::uint32_t>(
        std::ceil(4 * turn * static_cast<float>(cornerSegments(radius))));
    const std::uint32_t first = begin(nullptr);
    for (std::uint32_t step = 0; step <= steps; ++step) {
        const float angle =
            4 * kQuarterTurn * turn * static_cast<float>(step) / static_cast<float>(steps);
        for (const Contour& band : bands) {
            addVertex(centre + Vec2(std::sin(angle), std::cos(angle)) * band.offset,
                      glyphs.solidUv(), color.withAlpha(color.a * band.alpha));
        }
        for (std::uint32_t band = 0; step > 0 && band + 1 < bands.size(); ++band) {
            // Each step adds four vertices, so those of the step before lie four back.
            const std::uint32_t at = first + step * 4 + band;
            addQuad(at - 4, at - 3, at + 1, at);
        }
    }
}

void Painter::line(Vec2 from, Vec2 to, float thickness, Color color) {
    // Taken before the box adds its vertices, so that `rotate` turns these alone.
    const std::size_t start = mark();
    const Vec2 along = to - from;
    const Vec2 centre = (from + to) / 2.0f;
    // The extra thickness puts half a thickness beyond each end for the round caps: 30 long and 8
    // thick makes a box of 38 by 8. With both ends equal it is a dot.
    box(Rect::around(centre, {glm::length(along) + thickness, thickness}), thickness, plain(color));
    rotate(start, centre, glm::degrees(std::atan2(along.y, along.x)));
}

void Painter::polyline(std::span<const Vec2> given, float thickness, Color color) {
    std::vector<Vec2> points;
    for (const Vec2 point : given) {
        // Compared with the last point kept. Two equal neighbours would have no direction, and
        // normalising their difference would divide by zero.
        if (points.empty() || glm::distance(points.back(), point) > kShortestPiece) {
            points.push_back(point);
        }
    }
    if (points.size() < 3) {
        if (!points.empty()) line(points.front(), points.back(), thickness, color);
        return;
    }
    // A capsule for each piece would cost the renderer some eighty triangles a piece.
    const auto across = [](Vec2 from, Vec2 to) {
        const Vec2 along = glm::normalize(to - from);
        return Vec2(-along.y, along.x);
    };
    const float half = thickness / 2;
    const std::array<Contour, 4> bands{
        {{-half - kFringe, 0}, {-half + kFringe, 1}, {half - kFringe, 1}, {half + kFringe, 0}}};
    std::uint32_t first = 0;
    std::uint32_t strip_points = 0;
    // Adds one cross-section of four vertices and joins it to the previous one. The index
    // arithmetic needs a strip's vertices to be consecutive, so nothing else may be drawn between
    // two calls that belong to one strip.
    const auto add = [&](Vec2 point, Vec2 side) {
        if (strip_points == 0) first = begin(nullptr);
        for (const Contour& band : bands) {
            addVertex(point + side * band.offset, glyphs.solidUv(),
                      color.withAlpha(color.a * band.alpha));
        }
        for (std::uint32_t band = 0; strip_points > 0 && band + 1 < bands.size(); ++band) {
            const std::uint32_t at = first + strip_points * 4 + band;
            addQuad(at - 4, at - 3, at + 1, at);
        }
        ++strip_points;
    };
    // A dot of the line's thickness rounds off the start, as one does at the other end.
    line(points.front(), points.front(), thickness, color);
    add(points[0], across(points[0], points[1]));
    for (std::size_t index = 1; index + 1 < points.size(); ++index) {
        const Vec2 before = across(points[index - 1], points[index]);
        const Vec2 after = across(points[index], points[index + 1]);
        if (glm::dot(before, after) < kGentlestCorner) {
            add(points[index], before);
            line(points[index], points[index], thickness, color);
            // The dot has put its own vertices into the list, so the strip has to start afresh
            // after it.
            strip_points = 0;
            add(points[index], after);
        } else {
            const Vec2 mitre = glm::normalize(before + after);
            // Lengthened so that both pieces keep their full width: a turn of 20 degrees divides
            // by cos 10, about 0.985. The test above keeps the divisor well away from zero.
            add(points[index], mitre / glm::dot(mitre, before));
        }
    }
    add(points.back(), across(points[points.size() - 2], points.back()));
    line(points.back(), points.back(), thickness, color);
}

void Painter::glyph(Font font, std::uint32_t id, float pixel_size, Vec2 pen, Color color,
                    const Rect& keep) {
    const GlyphCache::Placed placed = glyphs.place(font, id, pixel_size, pen);
    // Cutting the quad itself to `keep` leaves the batch's clip alone, so cut and uncut glyphs can
    // share a batch. An empty glyph also ends here, before the division by its size.
    const Rect shown = placed.area.intersection(keep);
    if (shown.empty()) {
        return;
    }
    const std::uint32_t first = begin(nullptr);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 position = shown.at(corner);
        // The fraction refers to the whole glyph, so a cut quad shows the matching part of it. The
        // vertical one is flipped below because the sheet runs downwards.
        const Vec2 within = (position - placed.area.min) / placed.area.size();
        addVertex(
            position,
            glm::mix(placed.uv_top_left, placed.uv_bottom_right, Vec2(within.x, 1 - within.y)),
            color);
    }
    addQuad(first, first + 1, first + 2, first + 3);
}

// Turns every vertex from `mark` to the end of the list, anticlockwise for positive degrees.
// Colours and texture positions are already settled, so fades and pictures turn with the shape.
void Painter::rotate(std::size_t mark, Vec2 centre, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    for (DrawList::Vertex& vertex : std::span(list.vertices).subspan(mark)) {
        const Vec2 arm = vertex.position - centre;
        vertex.position =
            centre + Vec2(arm.x * cosine - arm.y * sine, arm.x * sine + arm.y * cosine);
    }
}

/// Each contour runs anticlockwise from the right end of the bottom edge, and is joined to the one
/// before it. Gives the number of points in one.
std::uint32_t Painter::addContours(const Rect& area, float radius,
                                   std::span<const Contour> contours, const Brush& brush) {
    if (area.empty()) {
        return 0;
    }
    radius = fittingRadius(area, radius);
    const int segments = cornerSegments(radius);
    const auto count = static_cast<std::uint32_t>(4 * (segments + 1));
    constexpr std::array<Vec2, 4> kCorners{{{1, 0}, {1, 1}, {0, 1}, {0, 0}}};

    for (const Contour& contour : contours) {
        const std::uint32_t first = begin(brush.picture);
        // Corners grow and shrink with the contour and turn sharp once the offset uses up the
        // radius. `centres` holds the middles of the corner circles: radius 10 and offset -0.5
        // give corners of 9.5 around an area drawn in by 10.
        const float contour_radius = std::max(radius + contour.offset, 0.0f);
        const Rect centres = area.grown(contour.offset - contour_radius);
        float quarters = -1;
        for (const Vec2 corner : kCorners) {
            for (int step = 0; step <= segments; ++step) {
                const float angle = kQuarterTurn * (quarters + static_cast<float>(step) /
                                                                   static_cast<float>(segments));
                addVertex(
                    centres.at(corner) + Vec2(std::cos(angle), std::sin(angle)) * contour_radius,
                    contour.alpha, brush);
            }
            ++quarters;
        }
        // The first contour has none before it to join. The remainder closes the ring, and `first
        // - count` holds because contours follow each other without other vertices between.
        for (std::uint32_t at = 0; &contour != contours.data() && at < count; ++at) {
            const std::uint32_t next = (at + 1) % count;
            addQuad(first - count + at, first - count + next, first + next, first + at);
        }
    }
    return count;
}

DrawList::Vertex Painter::vertex(Vec2 position, float alpha, const Brush& brush) const {
    Color color = brush.color;
    if (brush.fade_to) {
        const Vec2 within = (position - brush.fade_area.min) / brush.fade_area.size();
        // Position decides the colour, so vertices outside the fade area go through `lerp` with a
        // fraction below 0 or above 1.
        color = lerp(color, *brush.fade_to, brush.fade_downward ? 1 - within.y : within.x);
    }
    Vec2 uv = glyphs.solidUv();
    if (brush.picture) {
        uv = (position - brush.picture_area.min) / brush.picture_area.size();
        uv.y = 1 - uv.y;
    }
    return vertex(position, uv, color.withAlpha(color.a * alpha));
}

// The painter's opacity enters here, on top of the colour's own alpha.
DrawList::Vertex Painter::vertex(Vec2 position, Vec2 uv, Color color) const {
    return {position,
            uv,
            {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a * opacity)}};
}

// Two triangles that share the diagonal from `a` to `c`. The indices count towards the last batch,
// so `begin` must have run before.
void Painter::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    const std::array corners{a, b, c, a, c, d};
    list.indices.insert(list.indices.end(), corners.begin(), corners.end());
    list.batches.back().index_count += corners.size();
}

// Compares with the last batch alone, as joining an earlier one would change the order of drawing.
// The index returned holds until more vertices are added.
std::uint32_t Painter::begin(const std::shared_ptr<const Texture>& texture, bool opaque) {
    if (list.batches.empty() || list.batches.back().texture != texture ||
        list.batches.back().clip != clip || list.batches.back().opaque != opaque) {
        list.batches.push_back(
            {texture, clip, static_cast<std::uint32_t>(list.indices.size()), 0, opaque});
    }
    return static_cast<std::uint32_t>(list.vertices.size());
}

}  // namespace velmora
