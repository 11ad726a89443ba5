/*
 * Builds the station graph by planning each route and adding it to a shared list of nodes. A
 * station whose id is already known is merged into its node after a check that the two routes fit
 * together there. Legs between two stations become links both ways, while those that touch a
 * junction are set aside as arms and joined once all three are known. Travel times come from a
 * simulated run over the speed limits, one value for each unit of distance.
 */
#include "content/routes/plan/route_map.h"

#include <fmt/format.h>

#include <map>
#include <ranges>

#include "content/routes/plan/track_measures.h"
#include "content/routes/plan/track_plan.h"

namespace velmora {

namespace {

constexpr int kTrunkArm = 1;
constexpr int kBranchArm = 0;

// How a careful driver drives.
constexpr float kShareOfLimit = 0.95f;
constexpr float kKmhGainedEachSecond = 3;
constexpr float kSecondsToSpare = 10;
constexpr float kSecondsInTimetableMinute = 5;

/// The speed limit over each unit of a run.
using Run = std::vector<float>;

// Samples the limit at every whole step from the start of the leg, so the number of entries also
// serves as its length.
Run runOver(const TrackPlan& plan, const LegPlan& leg) {
    Run run;
    for (float chainage = leg.extent.from; chainage < leg.extent.to; ++chainage) {
        run.push_back(static_cast<float>(plan.lines[leg.line].limitAt(chainage)));
    }
    return run;
}

/// Lowers each speed to what a train reaches from a stand at the start of the range.
void startFromRest(auto&& speeds) {
    float speed = 0;
    for (float& allowed : speeds) {
        // Speed after one more unit at constant acceleration. Going on from the capped speed
        // matters: if each unit added 1 to the square and the cap were 1.5, the speeds would run
        // 1, 1.41, 1.5.
        speed = std::sqrt(speed * speed + 2 * kKmhGainedEachSecond * kUnitsPerKmh);
        allowed = speed = std::min(speed, allowed);
    }
}

// Takes the run by value because it overwrites the limits with speeds. The second pass goes
// backwards, which makes the train brake to a stand at the end as gently as it set off. Each unit
// then takes one over its speed in seconds; 47 seconds of running and 10 to spare make 57, or 12
// timetable minutes after rounding up.
MapLink linkTo(int node, Run run) {
    for (float& speed : run) speed *= kShareOfLimit * kUnitsPerKmh;
    startFromRest(run);
    startFromRest(run | std::views::reverse);
    float seconds = kSecondsToSpare;
    for (const float speed : run) seconds += 1 / speed;
    return {node, std::ceil(seconds / kSecondsInTimetableMinute), static_cast<float>(run.size())};
}

/// Adds routes to the map one after the other.
class Mapper {
public:
    explicit Mapper(std::vector<MapNode>& nodes) : nodes(nodes) {}

    void add(const TrackPlan& plan) {
        // Translates the plan's station indices into node indices. Indices are used rather than
        // pointers because the node list grows.
        std::vector<int> node_of;
        for (const StationPlan& station : plan.stations) {
            node_of.push_back(addStation(station, plan.route.id));
        }
        std::vector<Arm> arms;
        for (const LegPlan& leg : plan.legs) {
            if (leg.from && leg.to) {
                const Run run = runOver(plan, leg);
                // One run serves both directions, since speeding up and braking mirror each other
                // and the time comes out the same.
                nodes[node_of[*leg.from]].next.push_back(linkTo(node_of[*leg.to], run));
                nodes[node_of[*leg.to]].previous.push_back(linkTo(node_of[*leg.from], run));
            } else {
                // Arms arrive in the order of the survey: trunk, left, right. addJunction depends
                // on the trunk being first.
                arms.push_back({node_of[leg.from ? *leg.from : *leg.to], runOver(plan, leg)});
            }
        }
        if (plan.route.junction) addJunction(plan.route.junction->name, arms);
    }

private:
    struct Arm {
        int node;
        Run run;
    };

    int addStation(const StationPlan& station, int route_id) {
        const StationDescription& description = station.description;
        const auto known = std::ranges::find(nodes, description.id, &MapNode::station_id);
        if (known == nodes.end()) {
            stations.emplace(description.id, station);
            nodes.push_back({description.id, description.name, {route_id}});
            return static_cast<int>(nodes.size()) - 1;
        }
        // The count is taken before this route is added, so it covers the routes that were there
        // already.
        checkInterchange(stations.at(description.id), station, known->route_ids.size());
        known->route_ids.push_back(route_id);
        return static_cast<int>(known - nodes.begin());
    }

    static void checkInterchange(const StationPlan& first, const StationPlan& second,
                                 std::size_t routes_there) {
        const Description& entry = second.description.source;
        if (first.description.name != second.description.name) {
            entry["id"].fail(fmt::format("already the id of {}", first.description.name));
        }
        if (first.platforms.size() != second.platforms.size()) {
            entry.fail("both routes need the same number of platforms at an interchange");
        }
        // closed_end is -1 where a route starts, 1 where a line ends and 0 in between, so the
        // product is negative only for a start meeting an end. A third route is turned away by the
        // count.
        if (first.closed_end * second.closed_end >= 0 || routes_there > 1) {
            entry.fail("an interchange must end one route and start one other");
        }
    }

    /// The first arm is the trunk.
    void addJunction(const std::string& name, std::vector<Arm> arms) {
        const int node = static_cast<int>(nodes.size());
        MapNode junction{.name = name};
        // The trunk's leg was sampled towards the apex and the branches' away from it; turning it
        // round gives all arms the same direction.
        std::ranges::reverse(arms.front().run);
        for (const Arm& arm : arms) {
            const bool is_trunk = &arm == &arms.front();
            // Starts at 0 minutes, which any real link exceeds, as the spare seconds alone make 2.
            MapLink longest;
            for (const Arm& other : arms) {
                if (&other == &arm) continue;
                // A trip between the two branches does not pass the apex but cuts across by the
                // chord.
                const bool by_chord = !is_trunk && &other != &arms.front();
                const MapLink link = linkTo(node, through(arm.run, other.run, by_chord));
                if (link.minutes > longest.minutes) longest = link;
            }
            (is_trunk ? nodes[arm.node].next : nodes[arm.node].previous).push_back(longest);
            junction.next.push_back({arm.node, longest.minutes, longest.distance});
            junction.route_ids.push_back(is_trunk ? kTrunkArm : kBranchArm);
        }
        junction.previous = junction.next;
        nodes.push_back(std::move(junction));
    }

    /// In along one arm and out along the other; both runs start at the apex.
    static Run through(const Run& in, const Run& out, bool by_chord) {
        // The chord is about as long as each of the two sides of the triangle that it saves.
        const auto saved = static_cast<std::ptrdiff_t>(by_chord ? measures::kChordPoints : 0);
        // Drops the saved units from the start of `out`, which must have at least that many. If
        // 100 were saved, arms of 600 and 500 would give a run of 1000.
        Run run(in.rbegin(), in.rend());
        run.insert(run.end(), out.begin() + saved, out.end());
        return run;
    }

    std::vector<MapNode>& nodes;
    std::map<int, StationPlan> stations;
};

}  // namespace

// The routes are stored before they are planned, in id order if they come from readRoutes; the
// first route to name a station creates its node.
RouteMap mapRoutes(std::vector<RouteDescription> routes) {
    RouteMap map{.routes = std::move(routes)};
    Mapper mapper(map.nodes);
    for (const RouteDescription& route : map.routes) mapper.add(planTrack(route));
    return map;
}

std::string stationPicturePath(int station_id) {
    return fmt::format("pictures/stations/{}.png", station_id);
}

}  // namespace velmora
