/*
 * Puts rails and equipment on lines that already have an alignment, an extent and speed limits.
 * The running lines come first, then the stations with their loops and crossovers, then the block
 * signals of each leg and the junction. Results are appended to the vectors of one `TrackPlan` and
 * name tracks by index, so a track must be added before a connection, signal or limit can refer to
 * it. At stations a factor `end` of -1 or 1 mirrors the same measures about the middle.
 */
#include "content/routes/plan/track_laying.h"

#include <fmt/format.h>

#include <functional>

#include "content/routes/plan/track_measures.h"

namespace velmora {

using namespace measures;

namespace {

/// A connecting track follows its main track this far at each end.
constexpr float kStraightLead = 2;
constexpr float kConnectionStep = 2;

using End = ConnectionPlan::End;

// Calls `point_at` with fractions from 0 to 1, both included: a length of 28 gives 14 steps and 15
// points. The step count is rounded, so the spacing is only close to `kConnectionStep`.
std::vector<Vec3> sampled(float length, const std::function<Vec3(float)>& point_at) {
    const int steps = roundToInt(length / kConnectionStep);
    std::vector<Vec3> path;
    for (int step = 0; step <= steps; ++step) {
        path.push_back(point_at(static_cast<float>(step) / steps));
    }
    return path;
}

// Returns an index, since a reference into `tracks` may not outlive the next track that is added.
int addTrack(TrackPlan& plan, MainTrackPlan track) {
    plan.tracks.push_back(std::move(track));
    return static_cast<int>(plan.tracks.size()) - 1;
}

// `forced` rests on an exact comparison of floats, so the spot must come from the same expression
// as the end of the track's extent, as `reach` ensures in `layLoop`.
End endAt(const TrackPlan& plan, TrackSpot spot, Direction entry) {
    const Stretch extent = plan.tracks.at(spot.track).extent;
    return {spot, entry, spot.chainage == (entry == Direction::forward ? extent.to : extent.from)};
}

/// Joins two tracks of one line with a reverse curve.
void connect(TrackPlan& plan, std::string name, TrackSpot first, TrackSpot second) {
    // The lower chainage has to come first, because the first end is entered forwards and the
    // second backwards, whichever order the caller gave.
    if (first.chainage > second.chainage) std::swap(first, second);
    const Stretch stretch{first.chainage, second.chainage};
    // For a crossover from 0 to 28 the sideways shift lies between 2 and 26; from the right
    // running line to the left it amounts to -2.3.
    const Stretch curve = stretch.widened(-kStraightLead);
    const MainTrackPlan& from = plan.tracks.at(first.track);
    const Transition shift{curve.from, curve.to, plan.tracks.at(second.track).offset - from.offset};
    plan.connections.push_back(
        {std::move(name),
         {endAt(plan, first, Direction::forward), endAt(plan, second, Direction::backward)},
         sampled(stretch.length(), [&](float fraction) {
             const float chainage = lerp(stretch.from, stretch.to, fraction);
             return plan.lines[from.line].alignment.pointAt(chainage,
                                                            from.offset + shift.partAt(chainage));
         })});
}

void layRunningLines(TrackPlan& plan, int index) {
    LinePlan& line = plan.lines[index];
    Stretch left = line.extent;
    Stretch right = line.extent;
    if (index > 0) {
        // The right branch is single through the triangle, so that no track crosses another.
        left.from = kBranchTurnout;
        right.from = kJunctionEnd;
    }
    line.left_track =
        addTrack(plan, {fmt::format("Line {} down", index), index, -kRunningLine, left});
    line.right_track =
        addTrack(plan, {fmt::format("Line {} up", index), index, kRunningLine, right});
    // The first limit is not a change, so the loop starts at the second and pairs each entry with
    // the one before it.
    for (std::size_t i = 1; i < line.limits.size(); ++i) {
        const auto [chainage, limit] = line.limits[i];
        for (const int track : {line.left_track, line.right_track}) {
            plan.limits.push_back({{track, chainage}, line.limits[i - 1].second, limit});
        }
    }
}

// An open stretch of 1000 shrinks by 155 at each end to 690, which makes two blocks of 345 and
// signals at three places. Under 155, even below zero, a single place in the middle is used, which
// also avoids dividing by zero blocks.
void layBlockSignals(TrackPlan& plan, const LegPlan& leg) {
    const LinePlan& line = plan.lines[leg.line];
    const Stretch stretch = leg.open.widened(-kSignalClearance);
    // A block shorter than a train would be useless: one signal then serves both ends.
    const int blocks = stretch.length() < kSignalClearance
                           ? 0
                           : static_cast<int>(std::ceil(stretch.length() / kLongestBlock));
    for (int i = 0; i <= blocks; ++i) {
        const float chainage =
            blocks == 0 ? stretch.middle() : stretch.from + stretch.length() * i / blocks;
        plan.signals.push_back({{line.left_track, chainage}, Direction::backward, true});
        plan.signals.push_back({{line.right_track, chainage}, Direction::forward, true});
    }
}

/// A platform track beside the running line on `side`, which leaves it at each open end.
int layLoop(TrackPlan& plan, const StationPlan& station, float side) {
    const auto reach = [&](float end) {
        // A `closed_end` of 0 equals neither -1 nor 1, so a through station's loop reaches 120
        // both ways; one closed ahead reaches 120 behind and 116 ahead.
        return station.chainage + end * (end == station.closed_end ? kBufferStop : kLoopPoints);
    };
    const auto name = fmt::format("{} {} loop", station.description.name, side < 0 ? "down" : "up");
    const int loop = addTrack(plan, {name, station.line, side * kLoopLine, {reach(-1), reach(1)}});
    const LinePlan& line = plan.lines[station.line];
    const int running = side < 0 ? line.left_track : line.right_track;
    for (const float end : {-1.0f, 1.0f}) {
        if (end == station.closed_end) continue;
        connect(plan, fmt::format("{} {} turnout", name, end < 0 ? "rear" : "front"),
                {loop, reach(end)}, {running, station.chainage + end * kLoopTurnout});
    }
    return loop;
}

// Measured outwards, the departure crossover runs from 170 on the arrivals track to 198 on the
// departures track. The arrival crossover runs from 204 on the departures track to 232 on the
// arrivals track, which leaves `kPointsGap` between the two.
void layCrossovers(TrackPlan& plan, const StationPlan& station, float end) {
    const LinePlan& line = plan.lines[station.line];
    const auto lay = [&](std::string_view kind, float start, int near_track, int far_track) {
        connect(plan,
                fmt::format("{} {} {} crossover", station.description.name,
                            end < 0 ? "rear" : "front", kind),
                {near_track, station.chainage + end * start},
                {far_track, station.chainage + end * (start + kCrossoverLength)});
    };
    const int arrivals = end < 0 ? line.right_track : line.left_track;
    const int departures = end < 0 ? line.left_track : line.right_track;
    lay("departure", kLoopTurnout + kPointsGap, arrivals, departures);
    lay("arrival", kThroatEnd - kCrossoverLength, departures, arrivals);
}

// The signal faces out of the station at either end. A limit whose two values are
// `kBufferStopLimit` is what `LimitPlan::isBufferStop` recognises, so a closed end gets that in
// place of the station's limit.
void equipPlatformEnd(TrackPlan& plan, const StationPlan& station, int track, float end) {
    const auto spot = [&](float reach) { return TrackSpot{track, station.chainage + end * reach}; };
    const int limit = station.description.limit;
    plan.signals.push_back({spot(kPlatformSignal), directionOf(end), false});
    plan.limits.push_back(end == station.closed_end
                              ? LimitPlan{spot(kBufferStop), kBufferStopLimit, kBufferStopLimit}
                              : LimitPlan{spot(kPlatformLimit), limit, limit});
}

/// From left to right: a loop, a platform, the running lines, a platform and a loop. With three
/// tracks the loop lies on the building's side.
void layStation(TrackPlan& plan, StationPlan& station) {
    const auto add = [&](int track, float side) {
        station.platforms.push_back({static_cast<int>(station.platforms.size()) + 1, track, side});
    };
    const bool four = station.description.platforms > 3;
    // `buildingSide` is never 0, so without `four` exactly one loop is laid. The calls to `add`
    // must stay in order from left to right, since each platform's number is its position in the
    // list.
    if (four || station.buildingSide() < 0) add(layLoop(plan, station, -1), 1);
    add(plan.lines[station.line].left_track, -1);
    add(plan.lines[station.line].right_track, 1);
    if (four || station.buildingSide() > 0) add(layLoop(plan, station, 1), -1);

    for (const float end : {-1.0f, 1.0f}) {
        if (end != station.closed_end) layCrossovers(plan, station, end);
        for (const PlatformTrackPlan& platform : station.platforms) {
            equipPlatformEnd(plan, station, platform.track, end);
        }
    }
}

/// A curve that leaves both tracks backwards, towards the apex.
std::vector<Vec3> chordBetween(const Pose& from, const Pose& to) {
    // A quarter circle of radius 1 needs Bézier handles of about 0.552 and has a chord of 1.414,
    // and 0.552 / 1.414 is 0.39.
    constexpr float kQuarterCircleHandle = 0.39f;
    const Vec3 start = from.at({0, 0, -2 * kStraightLead});
    const Vec3 end = to.at({0, 0, -2 * kStraightLead});
    const float span = glm::distance(start, end);
    const Vec3 start_handle = start - from.ahead() * span * kQuarterCircleHandle;
    const Vec3 end_handle = end - to.ahead() * span * kQuarterCircleHandle;
    // Repeated interpolation evaluates a cubic Bézier curve. The step count follows the straight
    // span, so on a bent curve the points lie a little more than a step apart.
    std::vector<Vec3> path = sampled(span, [&](float t) {
        const Vec3 middle = lerp(start_handle, end_handle, t);
        return lerp(lerp(lerp(start, start_handle, t), middle, t),
                    lerp(middle, lerp(end_handle, end, t), t), t);
    });
    // The curve itself starts 4 behind each pose; the points at 0 and 2 keep the path straight
    // along both main tracks.
    path.insert(path.begin(), {from.position, from.at({0, 0, -kStraightLead})});
    path.insert(path.end(), {to.at({0, 0, -kStraightLead}), to.position});
    return path;
}

// Around the apex, the trunk crossover ends 6 before the branch turnout. Beyond it the chord joins
// at 212 on both lines, and the last crossover and turnout run from 218 to 246, where the branch's
// right track begins.
void layJunction(TrackPlan& plan, const std::string& name, float apex) {
    const LinePlan& trunk = plan.lines[0];
    const LinePlan& branch = plan.lines[1];
    connect(plan, name + " trunk crossover", {trunk.left_track, apex + kJunctionStart},
            {trunk.right_track, apex - kPointsGap});
    connect(plan, name + " left crossover",
            {trunk.right_track, apex + kJunctionEnd - kCrossoverLength},
            {trunk.left_track, apex + kJunctionEnd});
    connect(plan, name + " right turnout", {branch.left_track, kJunctionEnd - kCrossoverLength},
            {branch.right_track, kJunctionEnd});

    // `connect` cannot serve here, because the ends lie on different lines. The path follows the
    // branch's alignment from 0 to 60, so that alignment at chainage 0, offset by -1.15, has to
    // meet the trunk's right track at the apex.
    plan.connections.push_back(
        {name + " branch turnout",
         {endAt(plan, {trunk.right_track, apex}, Direction::forward),
          endAt(plan, {branch.left_track, kBranchTurnout}, Direction::backward)},
         sampled(kBranchTurnout, [&](float fraction) {
             return branch.alignment.pointAt(fraction * kBranchTurnout, -kRunningLine);
         })});

    const TrackSpot left{trunk.right_track, apex + kChordPoints};
    const TrackSpot right{branch.left_track, kChordPoints};
    // Both ends are entered backwards, which is what makes `isChord` true.
    plan.connections.push_back(
        {name + " chord",
         {endAt(plan, left, Direction::backward), endAt(plan, right, Direction::backward)},
         chordBetween(plan.poseOf(left), plan.poseOf(right))});
}

}  // namespace

// Running lines must be complete before the rest, which reads `left_track` and `right_track`. A
// leg without `to` ends at the junction, so the route must then have a `junction` and a second
// line.
void layTrack(TrackPlan& plan) {
    for (int line = 0; line < std::ssize(plan.lines); ++line) layRunningLines(plan, line);
    for (StationPlan& station : plan.stations) layStation(plan, station);
    for (const LegPlan& leg : plan.legs) {
        layBlockSignals(plan, leg);
        if (!leg.to) layJunction(plan, plan.route.junction->name, leg.extent.to);
    }
}

}  // namespace velmora
