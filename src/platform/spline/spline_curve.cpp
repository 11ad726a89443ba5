/*
 * Turns points into cubic segments, one between each neighbouring pair, and answers questions by
 * the distance travelled. The constructor takes slopes from `slopesAt`, then builds and measures
 * the segments in order, since each one's start distance is the sum of the lengths before it.
 * Look-ups go the other way: `segmentAt` finds the segment, `parameterAt` turns the length left
 * over into t, and the cubic gives the place and the tangent.
 */
#include "platform/spline/spline_curve.h"

#include <limits>
#include <stdexcept>

namespace velmora {
namespace {

constexpr float kShortestSegment = 1e-4f;
constexpr int kProjectionRounds = 6;

/// At each point, the slope of the parabola through it and its two nearest neighbours.
std::vector<Vec3> slopesAt(const std::vector<Vec3>& points) {
    std::vector<Vec3> chords;
    std::vector<float> spans;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        spans.push_back(glm::distance(points[i], points[i + 1]));
        // Negated so that a NaN distance is refused too. The check comes before the division by
        // the same span.
        if (!(spans.back() >= kShortestSegment)) throw std::invalid_argument("spline points meet");
        chords.push_back((points[i + 1] - points[i]) / spans.back());
    }
    std::vector<Vec3> slopes(points.size(), chords.front());
    if (points.size() == 2) return slopes;
    for (std::size_t i = 1; i < chords.size(); ++i) {
        // Each chord is weighted by the other's span, so the nearer neighbour counts for more:
        // with spans 1 and 3 the first chord gets 3/4 and the second 1/4.
        slopes[i] =
            (chords[i - 1] * spans[i] + chords[i] * spans[i - 1]) / (spans[i - 1] + spans[i]);
    }
    // A parabola's chord slope is the mean of the slopes at its two ends, so the end slope is
    // twice the chord less the inner slope.
    slopes.front() = 2.0f * chords.front() - slopes[1];
    slopes.back() = 2.0f * chords.back() - slopes[slopes.size() - 2];
    return slopes;
}

}  // namespace

SplineCurve::SplineCurve(const std::vector<Vec3>& points) {
    if (points.size() < 2) throw std::invalid_argument("a spline needs two points");
    const std::vector<Vec3> slopes = slopesAt(points);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 chord = points[i + 1] - points[i];
        // The slopes are per unit of distance; the chord's length makes them per unit of t, which
        // runs from 0 to 1 whatever the spacing.
        const Vec3 leave = slopes[i] * glm::length(chord);
        const Vec3 arrive = slopes[i + 1] * glm::length(chord);
        Segment segment{points[i], leave, 3.0f * chord - 2.0f * leave - arrive,
                        leave + arrive - 2.0f * chord, total_length};
        segment.measure();
        total_length += segment.lengths.back();
        segments.push_back(segment);
    }
}

void SplineCurve::Segment::measure() {
    // Simpson's rule over each step.
    const auto speed = [this](float step) { return glm::length(velocity(step / kSteps)); };
    for (std::size_t i = 0; i < kSteps; ++i) {
        const auto step = static_cast<float>(i);
        // A step is 1/8 of t wide and Simpson's weights add up to 6, hence the division by 48.
        // `lengths[0]` stays 0.
        lengths[i + 1] =
            lengths[i] + (speed(step) + 4 * speed(step + 0.5f) + speed(step + 1)) / (6 * kSteps);
    }
}

float SplineCurve::Segment::parameterAt(float length) const {
    // Leaving out the first and last entries keeps `next` between 1 and `kSteps`, so both
    // neighbours exist for any length. One halfway between `lengths[2]` and `lengths[3]` gives t =
    // 2.5 / 8.
    const auto next = std::upper_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const auto step = static_cast<float>(next - lengths.begin() - 1);
    return (step + inverseLerp(*(next - 1), *next, length)) / kSteps;
}

float SplineCurve::segmentLength(int index) const {
    return segments.at(static_cast<std::size_t>(index)).lengths.back();
}

std::size_t SplineCurve::segmentAt(double distance, std::size_t near) const {
    // The last segment that starts at or before the distance, the first one before the start.
    const auto holds = [&](std::size_t index) {
        return (index == 0 || !(distance < segments[index].distance)) &&
               (index + 1 == segments.size() || distance < segments[index + 1].distance);
    };
    if (near < segments.size()) {
        if (holds(near)) return near;
        if (near + 1 < segments.size() && holds(near + 1)) return near + 1;
        if (near > 0 && holds(near - 1)) return near - 1;
    }
    // Searching from the second segment on means that a distance before the start still yields
    // index 0.
    const auto after = std::ranges::upper_bound(segments.begin() + 1, segments.end(), distance, {},
                                                &Segment::distance);
    return static_cast<std::size_t>(after - segments.begin() - 1);
}

SplineCurve::Sample SplineCurve::at(double distance) const {
    // An index past the end skips the neighbour checks and goes straight to the binary search.
    std::size_t segment = segments.size();
    return at(distance, segment);
}

SplineCurve::Sample SplineCurve::at(double distance, std::size_t& segment_index) const {
    if (segments.empty()) return {};
    segment_index = segmentAt(distance, segment_index);
    const Segment& segment = segments[segment_index];
    // Subtracted as doubles first, so that narrowing to float costs little precision far along the
    // curve.
    const float t = segment.parameterAt(static_cast<float>(distance - segment.distance));
    return {segment.position(t), glm::normalize(segment.velocity(t))};
}

float SplineCurve::nearestDistance(Vec3 point) const {
    double best = 0;
    float best_gap = std::numeric_limits<float>::max();
    for (const Segment& segment : segments) {
        const Vec3 chord = segment.linear + segment.square + segment.cube;
        const float t = clamp01(glm::dot(point - segment.start, chord) / glm::dot(chord, chord));
        const float gap = glm::distance(segment.position(t), point);
        if (gap >= best_gap) continue;
        best_gap = gap;
        // Only a first guess, as t does not grow evenly with arc length; the rounds below refine
        // it.
        best = segment.distance + t * segment.lengths.back();
    }
    for (int round = 0; round < kProjectionRounds; ++round) {
        const Sample sample = at(best);
        // Moves by the part of the gap that lies along the tangent, which is 0 once the point is
        // square to the curve. Without segments the clamp holds this at 0.
        best =
            std::clamp(best + glm::dot(point - sample.position, sample.tangent), 0.0, total_length);
    }
    return static_cast<float>(best);
}

}  // namespace velmora
