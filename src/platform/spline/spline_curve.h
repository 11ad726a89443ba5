#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// A smooth curve through points, measured by true arc length. The content tool lays rails with
/// the same type that trains run on.
class SplineCurve {
public:
    struct Sample {
        Vec3 position{0};
        /// Of unit length, towards the curve's end.
        Vec3 tangent = kForward;
    };

    SplineCurve() = default;
    /// Points may be spaced unevenly. Throws for fewer than two, or two in a row that coincide.
    explicit SplineCurve(const std::vector<Vec3>& points);

    float length() const { return static_cast<float>(total_length); }
    int segmentCount() const { return static_cast<int>(segments.size()); }
    /// From point `index` to the next.
    float segmentLength(int index) const;
    /// Held at the ends.
    Sample at(double distance) const;
    /// The same, for a caller that moves along the curve: `segment` is the segment that it was in
    /// last, and becomes the one it is in now, so that a long curve is not searched each time.
    Sample at(double distance, std::size_t& segment) const;
    /// The distance from the start of the place that is nearest to `point`.
    float nearestDistance(Vec3 point) const;

private:
    static constexpr int kSteps = 8;

    /// The cubic `start + t * (linear + t * (square + t * cube))`.
    struct Segment {
        Vec3 start, linear, square, cube;
        double distance = 0;
        /// The arc length up to t = i / kSteps.
        std::array<float, kSteps + 1> lengths{};

        Vec3 position(float t) const { return start + t * (linear + t * (square + t * cube)); }
        Vec3 velocity(float t) const { return linear + t * (2.0f * square + 3 * t * cube); }
        void measure();
        float parameterAt(float length) const;
    };

    /// The segment in which `distance` lies; `near` is tried first.
    std::size_t segmentAt(double distance, std::size_t near) const;

    std::vector<Segment> segments;
    double total_length = 0;
};

}  // namespace velmora
