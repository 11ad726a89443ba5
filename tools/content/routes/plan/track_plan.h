#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/routes/plan/alignment.h"
#include "content/routes/plan/route_description.h"
#include "network/network_types.h"

namespace velmora {

/// The value that marks a speed limit as a buffer stop.
inline constexpr int kBufferStopLimit = -10;

inline Direction directionOf(float sign) {
    return sign > 0 ? Direction::forward : Direction::backward;
}

/// A stretch of a line, between two chainages.
struct Stretch {
    float from = 0;
    float to = 0;

    float length() const { return to - from; }
    float middle() const { return (from + to) / 2; }
    bool contains(float chainage) const { return from <= chainage && chainage <= to; }
    Stretch widened(float margin) const { return {from - margin, to + margin}; }
};

/// A stretch cut into equal pieces, so that boxes laid along it follow a curve.
struct Piece {
    /// At the middle of the piece.
    Pose pose;
    float length = 0;
};

/// The pieces of `stretch` along `line`, as few as leave none longer than `longest`, and one at
/// the least.
std::vector<Piece> piecesAlong(const Alignment& line, Stretch stretch, float longest);

/// A double track: a route's trunk with its left branch, or its right branch.
struct LinePlan {
    Alignment alignment;
    /// The chainages that have rails.
    Stretch extent;
    /// The speed limit from each chainage on.
    std::vector<std::pair<float, int>> limits;
    /// Its two running lines, in `TrackPlan::tracks`.
    int left_track = 0;
    int right_track = 0;

    int limitAt(float chainage) const;
};

/// A track that keeps its distance from the centre of a line, and runs the same way.
struct MainTrackPlan {
    std::string name;
    int line = 0;
    float offset = 0;
    /// Where trains can run.
    Stretch extent;
};

struct TrackSpot {
    int track = 0;
    float chainage = 0;
};

/// A connecting track, which has points at each end.
struct ConnectionPlan {
    struct End {
        TrackSpot spot;
        /// The way that a train on the main track runs to enter here.
        Direction entry = Direction::forward;
        /// The main track ends here, so the points never lead straight on.
        bool forced = false;
    };

    std::string name;
    std::array<End, 2> ends;
    /// Its control points.
    std::vector<Vec3> path;

    /// Only a junction's chord turns a train round against the main tracks.
    bool isChord() const { return ends[0].entry == ends[1].entry; }
};

struct SignalPlan {
    TrackSpot spot;
    /// The way that its track is normally run; at a platform, the way out.
    Direction direction = Direction::forward;
    bool on_open_line = false;
};

struct LimitPlan {
    TrackSpot spot;
    int before = 0;
    int after = 0;

    bool isBufferStop() const { return before == kBufferStopLimit; }
};

struct PlatformTrackPlan {
    int number = 0;
    int track = 0;
    /// Where its platform lies, looking forward: 1 to the right, -1 to the left.
    float side = 0;
};

struct StationPlan {
    StationDescription description;
    int line = 0;
    /// Of its middle.
    float chainage = 0;
    /// The way in which its tracks end at buffer stops: 1 ahead, -1 behind, 0 at neither end.
    float closed_end = 0;
    std::vector<PlatformTrackPlan> platforms;

    /// Where its building stands, and the loop of a station of three platforms: 1 to the right,
    /// looking forward. Neighbours have consecutive ids, so they alternate.
    float buildingSide() const { return description.id % 2 == 0 ? 1.0f : -1.0f; }
};

struct LegPlan {
    LegDescription description;
    int line = 0;
    Stretch extent;
    /// The part of it that is clear of points.
    Stretch open;
    /// Its ends, in `TrackPlan::stations`; absent at a junction.
    std::optional<int> from;
    std::optional<int> to;

    Stretch stretchOf(const FeatureDescription& feature) const {
        return Stretch{extent.from + feature.at, extent.from + feature.at}.widened(feature.length /
                                                                                   2);
    }
};

/// Where every rail, signal, limit and platform of a route lies.
struct TrackPlan {
    RouteDescription route;
    std::vector<LinePlan> lines;
    std::vector<StationPlan> stations;
    std::vector<LegPlan> legs;
    std::vector<MainTrackPlan> tracks;
    std::vector<ConnectionPlan> connections;
    std::vector<SignalPlan> signals;
    std::vector<LimitPlan> limits;

    /// In the middle of the track.
    Pose poseOf(TrackSpot spot) const;
    Pose poseOf(const StationPlan& station) const;
    /// Beside the line, as far as the feature lies from it.
    Pose poseOf(const LegPlan& leg, const FeatureDescription& feature) const;
    /// The control points of a main track's spline.
    std::vector<Vec3> pathOf(int track) const;
};

/// Lays a route out by rule. Throws `ContentError`, naming the station, where the description
/// leaves no room for what the interlocking needs.
TrackPlan planTrack(const RouteDescription& route);

}  // namespace velmora
