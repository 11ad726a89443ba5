/*
 * Turns the planned tracks into strips of levelled land and tells where a point on the ground lies
 * from them. Each strip samples its centre line at even steps with a pose and a half width;
 * queries by chainage interpolate between two samples, and queries by point search for the nearest
 * sample first. The corridor holds the strips, lines before chords, and compares them by distance
 * from their levelled earth.
 */
#include "content/routes/land/corridor.h"

#include "content/routes/plan/track_measures.h"
#include "platform/spline/spline_curve.h"

namespace velmora {

using namespace measures;

namespace {

constexpr float kSampleStep = 4;
// In samples: 24 steps of 4 make 96 along the line between the points of the first search.
constexpr std::size_t kCoarseStride = 24;
/// From the middle of the outermost track to the edge of the levelled earth.
constexpr float kShoulder = 2.1f;
/// Levelled behind the buffer stops, for the head building.
constexpr float kConcourse = 28;

float halfWidthOf(const TrackPlan& plan, int line, float chainage) {
    float widening = 0;
    for (const StationPlan& station : plan.stations) {
        if (station.line != line) continue;
        const float reach = std::abs(chainage - station.chainage);
        // A station's share is 1 up to the first distance, where the land has its full loop width,
        // and fades smoothly to 0 at the second. Halfway between the two it is 0.5, midway between
        // running line and loop.
        widening += 1 - glm::smoothstep(kLoopPoints + 6, kLoopTurnout + 10, reach);
    }
    return lerp(kRunningLine, kLoopLine, widening) + kShoulder;
}

}  // namespace

Strip::Strip(const TrackPlan& plan, int line) {
    const LinePlan& planned = plan.lines[line];
    // The first line alone is levelled ahead of its start, while each line is levelled beyond its
    // end. A first line from 0 to 1000 is sampled from -28 to 1028, which makes 265 samples.
    start = planned.extent.from - (line == 0 ? kConcourse : 0);
    for (float chainage = start; chainage <= planned.extent.to + kConcourse;
         chainage += kSampleStep) {
        add(planned.alignment.poseAt(chainage), halfWidthOf(plan, line, chainage));
    }
    for (const LegPlan& leg : plan.legs) {
        for (const FeatureDescription& feature : leg.description.features) {
            const bool leaves_earth = feature.kind == FeatureKind::river ||
                                      feature.kind == FeatureKind::viaduct ||
                                      feature.kind == FeatureKind::tunnel;
            if (leg.line == line && leaves_earth)
                structures.push_back({leg.stretchOf(feature), feature.kind});
        }
    }
}

Strip::Strip(const ConnectionPlan& chord) {
    const SplineCurve curve(chord.path);
    // `start` stays 0, so a chord's chainage is the distance along its curve. The last sample may
    // fall short of the end by less than one step: a length of 30 is sampled up to 28.
    for (float distance = 0; distance <= curve.length(); distance += kSampleStep) {
        const auto [position, tangent] = curve.at(distance);
        const float heading = headingOf(fromAbove(tangent));
        const float before = samples.empty() ? heading : samples.back().pose.heading;
        // Headings continue from the one before instead of jumping at 180: after 179, a heading of
        // -179 is stored as 181. Otherwise `poseAt` would blend the two through 0 and face
        // backwards.
        add({position, before + deltaAngle(before, heading)}, kShoulder);
    }
}

void Strip::add(const Pose& pose, float half_width) {
    samples.push_back({pose, fromAbove(pose.ahead()), half_width});
}

Stretch Strip::extent() const {
    return {start, start + kSampleStep * static_cast<float>(samples.size() - 1)};
}

// With a start of -28, chainage -17 is 2.75 steps on: index 2, fraction 0.75. A chainage before
// the start counts as the start; past the end the index stops at the last pair and the fraction
// exceeds 1. Callers read `index + 1` too, so a strip needs at least two samples.
std::pair<std::size_t, float> Strip::locate(float chainage) const {
    const float steps = std::max((chainage - start) / kSampleStep, 0.0f);
    const auto index = std::min(static_cast<std::size_t>(steps), samples.size() - 2);
    return {index, steps - static_cast<float>(index)};
}

Pose Strip::poseAt(float chainage) const {
    const auto [index, fraction] = locate(chainage);
    const Pose& before = samples[index].pose;
    const Pose& after = samples[index + 1].pose;
    return {lerp(before.position, after.position, fraction),
            lerp(before.heading, after.heading, fraction)};
}

float Strip::halfWidthAt(float chainage) const {
    const auto [index, fraction] = locate(chainage);
    return lerp(samples[index].half_width, samples[index + 1].half_width, fraction);
}

// Where stretches overlap, the first in the plan's order is found. The pointer leads into this
// strip's own list and is valid no longer than that.
const Span* Strip::spanAt(float chainage) const {
    const auto found = std::ranges::find_if(
        structures, [&](const Span& span) { return span.stretch.contains(chainage); });
    return found == structures.end() ? nullptr : &*found;
}

Bearing Strip::bearingOf(Vec2 point) const {
    std::size_t best = 0;
    float least = std::numeric_limits<float>::max();
    const auto search = [&](std::size_t from, std::size_t to, std::size_t stride) {
        for (std::size_t i = from; i < std::min(to, samples.size()); i += stride) {
            const Vec2 gap = point - fromAbove(samples[i].pose.position);
            if (glm::dot(gap, gap) >= least) continue;
            least = glm::dot(gap, gap);
            best = i;
        }
    };
    search(0, samples.size(), kCoarseStride);
    // Looks at each sample around the coarse winner, up to the coarse neighbours on both sides.
    // The `min` keeps the unsigned subtraction from wrapping below 0 near the start.
    search(best - std::min(best, kCoarseStride), best + kCoarseStride, 1);

    const Sample& sample = samples[best];
    const Vec2 gap = point - fromAbove(sample.pose.position);
    // Refines the sample's chainage by how far the point lies ahead of it: sample 10 of a strip
    // that starts at -28 is at 12, and a point 1.5 ahead of it gets 13.5.
    const float chainage =
        start + kSampleStep * static_cast<float>(best) + glm::dot(gap, sample.ahead);
    const float offset = crossOf(gap, sample.ahead);
    const float beside = std::abs(offset) - halfWidthAt(chainage);
    const float past_end = std::max(start - chainage, chainage - extent().to);
    // Between the ends `outside` is the sideways distance, negative on the levelled earth. Past an
    // end it is the distance to the strip's end edge: 3 beside and 4 past gives 5, and straight
    // behind the end just the 4.
    return {.chainage = chainage,
            .offset = offset,
            .outside = past_end > 0 ? std::hypot(std::max(beside, 0.0f), past_end) : beside,
            .rail_height = poseAt(chainage).position.y};
}

Corridor::Corridor(const TrackPlan& plan) {
    // Lines go in first, so that a line's number in the plan is also its strip's number.
    // Connections that are not chords get no strip of their own.
    for (int line = 0; line < std::ssize(plan.lines); ++line) all.emplace_back(plan, line);
    for (const ConnectionPlan& connection : plan.connections) {
        if (connection.isChord()) all.emplace_back(connection);
    }
}

Bearing Corridor::bearingOf(Vec2 point, int strip) const {
    Bearing bearing = all[strip].bearingOf(point);
    bearing.strip = strip;
    return bearing;
}

Bearing Corridor::nearest(Vec2 point) const {
    Bearing best = bearingOf(point, 0);
    for (int strip = 1; strip < std::ssize(all); ++strip) {
        const Bearing other = bearingOf(point, strip);
        // Inside several strips the most negative value wins, so -3 beats -1. On a tie the lower
        // number stays, which prefers lines to chords.
        if (other.outside < best.outside) best = other;
    }
    return best;
}

}  // namespace velmora
