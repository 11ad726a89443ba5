#pragma once

#include <vector>

#include "content/routes/land/ground_grid.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

/// From the rail heads down to the levelled earth that the ballast lies on.
inline constexpr float kFormationDepth = 0.36f;

/// Where a point lies from a strip of railway land.
struct Bearing {
    /// In `Corridor::strips`; the lines come first, in the plan's order.
    int strip = 0;
    float chainage = 0;
    /// To the right of the centre line.
    float offset = 0;
    /// The distance from the levelled earth; negative on it.
    float outside = 0;
    float rail_height = 0;
};

/// A stretch where the line leaves the earth.
struct Span {
    Stretch stretch;
    FeatureKind kind;

    bool isTunnel() const { return kind == FeatureKind::tunnel; }
};

/// The land under one line, or under the chord of a junction.
class Strip {
public:
    Strip(const TrackPlan& plan, int line);
    explicit Strip(const ConnectionPlan& chord);

    Stretch extent() const;
    Pose poseAt(float chainage) const;
    float halfWidthAt(float chainage) const;
    /// The bridge, viaduct or tunnel there, if any.
    const Span* spanAt(float chainage) const;
    const std::vector<Span>& spans() const { return structures; }
    Bearing bearingOf(Vec2 point) const;

private:
    struct Sample {
        Pose pose;
        Vec2 ahead;
        float half_width;
    };

    void add(const Pose& pose, float half_width);
    /// The sample at or before a chainage, and how far on towards the next the chainage is.
    std::pair<std::size_t, float> locate(float chainage) const;

    float start = 0;
    std::vector<Sample> samples;
    std::vector<Span> structures;
};

/// All the land that a route's tracks take up.
class Corridor {
public:
    explicit Corridor(const TrackPlan& plan);

    const std::vector<Strip>& strips() const { return all; }
    Bearing bearingOf(Vec2 point, int strip) const;
    Bearing nearest(Vec2 point) const;

private:
    std::vector<Strip> all;
};

}  // namespace velmora
