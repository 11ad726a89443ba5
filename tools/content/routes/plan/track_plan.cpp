/*
 * Answers questions of place about a finished or growing plan, by turning chainages and offsets
 * into poses through a line's alignment. `planTrack` fills the plan in two passes, and the survey
 * must come first because laying track reads its lines, stations and legs.
 */
#include "content/routes/plan/track_plan.h"

#include "content/routes/plan/line_survey.h"
#include "content/routes/plan/track_laying.h"
#include "content/routes/plan/track_measures.h"

namespace velmora {

// Finds the first limit beyond the chainage and steps back one, so a chainage exactly on a change
// has the new limit, and one before the first entry has the first. `limits` must be sorted and not
// empty.
int LinePlan::limitAt(float chainage) const {
    const auto next = std::ranges::upper_bound(limits, chainage, {}, &std::pair<float, int>::first);
    return (next == limits.begin() ? next : std::prev(next))->second;
}

Pose TrackPlan::poseOf(TrackSpot spot) const {
    const MainTrackPlan& track = tracks.at(spot.track);
    const Pose center = lines.at(track.line).alignment.poseAt(spot.chainage);
    return {center.at({track.offset, 0, 0}), center.heading};
}

Pose TrackPlan::poseOf(const StationPlan& station) const {
    return lines.at(station.line).alignment.poseAt(station.chainage);
}

Pose TrackPlan::poseOf(const LegPlan& leg, const FeatureDescription& feature) const {
    const Pose center = lines.at(leg.line).alignment.poseAt(leg.stretchOf(feature).middle());
    return {center.at({feature.beside, 0, 0}), center.heading};
}

std::vector<Piece> piecesAlong(const Alignment& line, Stretch stretch, float longest) {
    const int count = std::max(1, static_cast<int>(std::ceil(stretch.length() / longest)));
    const float length = stretch.length() / static_cast<float>(count);
    std::vector<Piece> pieces;
    for (int i = 0; i < count; ++i) {
        pieces.push_back(
            {line.poseAt(stretch.from + length * (static_cast<float>(i) + 0.5f)), length});
    }
    return pieces;
}

std::vector<Vec3> TrackPlan::pathOf(int track) const {
    constexpr float kControlPointStep = 10;
    const Stretch stretch = tracks.at(track).extent.widened(measures::kTrackOverrun);
    const int steps = static_cast<int>(std::ceil(stretch.length() / kControlPointStep));
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(poseOf({track, stretch.from + stretch.length() * step / steps}).position);
    }
    return path;
}

TrackPlan planTrack(const RouteDescription& route) {
    TrackPlan plan{.route = route};
    surveyLines(plan);
    layTrack(plan);
    return plan;
}

}  // namespace velmora
