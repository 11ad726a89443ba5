/*
 * Lays out a route's lines by walking a running chainage from station to station. Along the way a
 * Surveyor records stations and legs in the plan, checks each leg for room, and turns its bends,
 * climb and limits into transitions and limit entries; finish builds the alignment from them and
 * appends the line. The trunk has to be finished first, because the branch starts from a pose read
 * off the trunk's alignment. Names and ids are compared last, once the stations of all lines are
 * in the plan.
 */
#include "content/routes/plan/line_survey.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "content/routes/plan/track_measures.h"

namespace velmora {

using namespace measures;

namespace {

constexpr float kTightestRadius = 180;
constexpr float kSteepestGradient = 0.04f;
/// Between a bridge or tunnel and the nearest points, or the next one.
constexpr float kStructureClearance = 40;
constexpr float kLimitMargin = kStationLimit - kThroatEnd;

bool carriesOrCoversLine(const FeatureDescription& feature) {
    return feature.kind == FeatureKind::river || feature.kind == FeatureKind::viaduct ||
           feature.kind == FeatureKind::tunnel || feature.kind == FeatureKind::underpass;
}

// The points take a fixed share of the leg, so whatever the open stretch lacks is added to the
// whole length: a leg of 400 whose open stretch is 30 short is told to be at least 430.
void checkRoomForSignals(const LegPlan& leg) {
    const float missing = 2 * kSignalClearance - leg.open.length();
    if (missing > 0) {
        leg.description.source["length"].fail(
            fmt::format("needs at least {:g}, so that a train can wait at a signal clear of points",
                        leg.description.length + missing));
    }
}

// Checked features have to be listed in the order in which they lie, since each moves the start of
// the free stretch past itself. With an open stretch from 100 to 900 the free one is 140 to 860,
// and after a structure that ends at 380 the next may start at 420.
void checkStructures(const LegPlan& leg) {
    Stretch free = leg.open.widened(-kStructureClearance);
    const auto entries = leg.description.source.itemsOf("features");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FeatureDescription& feature = leg.description.features[i];
        // A feature with its own limit is held to the same order, because setLimits writes its
        // entries in list order. The rest, such as a farm without a limit, may overlap.
        if (!carriesOrCoversLine(feature) && !feature.limit) continue;
        const Stretch stretch = leg.stretchOf(feature);
        if (stretch.from < free.from || stretch.to > free.to) {
            entries[i].fail(fmt::format(
                "must lie between {:g} and {:g}, clear of points and of the structure before it",
                free.from - leg.extent.from, free.to - leg.extent.from));
        }
        free.from = stretch.to + kStructureClearance;
    }
}

/// Walks along one line from its start, noting what it passes.
class Surveyor {
public:
    // The index is the place that finish will give the line, so one surveyor must finish before
    // the next is created.
    explicit Surveyor(TrackPlan& plan) : plan(plan), index(static_cast<int>(plan.lines.size())) {}

    void passStations(const std::vector<StationDescription>& stations) {
        for (const StationDescription& station : stations) {
            const int number = static_cast<int>(plan.stations.size());
            // The leg is run first: it moves the chainage to the station's middle, and refers to
            // the station by the index that the push below gives it.
            if (station.leg) runLeg(*station.leg, kThroatEnd, number, station.limit);
            plan.stations.push_back({.description = station,
                                     .line = index,
                                     .chainage = chainage,
                                     .closed_end = station.leg ? 0.0f : -1.0f});
            // Must come before leave, which starts the line's first limit at this extent.
            if (!station.leg) line.extent.from = -kBufferStop;
            leave(number, kThroatEnd, station.limit);
        }
    }

    /// Returns the chainage of the apex.
    float runToJunction(const LegDescription& leg) {
        runLeg(leg, -kJunctionStart, std::nullopt, kJunctionLimit);
        return chainage;
    }

    /// `side` is 1 for the right branch and -1 for the left.
    void branchOff(float side) {
        bends.push_back({chainage, chainage + kBranchCurve, side * kBranchAngle});
        leave(std::nullopt, kJunctionEnd, kJunctionLimit);
    }

    /// Closes the last station and adds the line to the plan.
    void finish(Pose start) {
        // Overwrites the value from passStations, so at least one station must have been passed.
        plan.stations.back().closed_end = 1;
        line.extent.to = chainage + kBufferStop;
        line.alignment = Alignment(start, chainage, bends, climbs);
        plan.lines.push_back(std::move(line));
    }

private:
    void leave(std::optional<int> station, float points_ahead, int limit) {
        last_station = station;
        points_end = chainage + points_ahead;
        if (line.limits.empty()) line.limits.emplace_back(line.extent.from, limit);
    }

    void runLeg(const LegDescription& description, float points_before_end, std::optional<int> to,
                int end_limit) {
        const Stretch extent{chainage, chainage + description.length};
        const LegPlan& leg =
            plan.legs.emplace_back(LegPlan{description,
                                           index,
                                           extent,
                                           {points_end, extent.to - points_before_end},
                                           last_station,
                                           to});
        checkRoomForSignals(leg);
        checkStructures(leg);
        shape(leg);
        setLimits(leg, end_limit);
        chainage = extent.to;
    }

    void shape(const LegPlan& leg) {
        const LegDescription& description = leg.description;
        float from = leg.open.from;
        for (const float degrees : description.bends) {
            const float to =
                from + leg.open.length() / static_cast<float>(description.bends.size());
            bends.push_back({std::exchange(from, to), to, degrees});
            // The sharpest radius is one over the peak turn in radians. 45 degrees over 200 units
            // peak at about 0.0059 radians a unit, a radius of 170, and fail; 40 degrees give 191
            // and pass.
            if (glm::radians(bends.back().peakRate()) * kTightestRadius > 1) {
                description.source["bends"].fail(
                    fmt::format("{:g} degrees is too tight a curve for this leg", degrees));
            }
        }
        climbs.push_back({leg.open.from, leg.open.to, description.climb});
        // The peak is one and a half times the mean gradient: a climb of 10 over 400 peaks at
        // 0.0375 and passes, one of 12 peaks at 0.045. Descents are held to the same figure.
        if (climbs.back().peakRate() > kSteepestGradient) {
            description.source["climb"].fail("too steep for this leg");
        }
    }

    // Each entry holds from its chainage on. A limited feature adds two: one lowers the limit
    // ahead of it, the other restores the leg's own limit behind it.
    void setLimits(const LegPlan& leg, int end_limit) {
        line.limits.emplace_back(leg.open.from + kLimitMargin, leg.description.limit);
        for (const FeatureDescription& feature : leg.description.features) {
            if (!feature.limit) continue;
            const Stretch stretch = leg.stretchOf(feature).widened(kLimitMargin);
            line.limits.emplace_back(stretch.from, *feature.limit);
            line.limits.emplace_back(stretch.to, leg.description.limit);
        }
        line.limits.emplace_back(leg.open.to - kLimitMargin, end_limit);
    }

    TrackPlan& plan;
    int index;
    LinePlan line;
    std::vector<Transition> bends;
    std::vector<Transition> climbs;
    float chainage = 0;
    float points_end = 0;
    std::optional<int> last_station;
};

void checkStationsDiffer(const TrackPlan& plan) {
    std::set<int> ids;
    std::set<std::string> names;
    for (const StationPlan& station : plan.stations) {
        const StationDescription& description = station.description;
        if (!ids.insert(description.id).second || !names.insert(description.name).second) {
            description.source.fail("another station of this route has the same name or id");
        }
    }
}

}  // namespace

void surveyLines(TrackPlan& plan) {
    const auto& junction = plan.route.junction;
    Surveyor trunk(plan);
    trunk.passStations(plan.route.trunk);
    if (!junction) {
        trunk.finish({});
    } else {
        // The trunk runs on into the left branch as one line, so its chainage continues through
        // the apex, while the right branch counts from 0 there.
        const float apex = trunk.runToJunction(junction->leg);
        trunk.branchOff(-1);
        trunk.passStations(junction->left);
        trunk.finish({});

        // The branch's left track starts out of the trunk's right one.
        Pose start = plan.lines[0].alignment.poseAt(apex);
        start.position = start.at({2 * kRunningLine, 0, 0});
        Surveyor branch(plan);
        branch.branchOff(1);
        branch.passStations(junction->right);
        branch.finish(start);
    }
    checkStationsDiffer(plan);
}

}  // namespace velmora
