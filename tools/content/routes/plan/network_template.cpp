/*
 * Turns a finished track plan into template nodes. The main tracks are written first, and the
 * reference and curve of each are kept, because every later item is tied to a track by its
 * distance along that curve. Connections, signals, limits and platforms follow, each placed from a
 * spot, which is a track index and a chainage. The signal and platform nodes are handed back so
 * that scenery can be added to them.
 */
#include "content/routes/plan/network_template.h"

#include <fmt/format.h>

#include "content/routes/plan/track_measures.h"
#include "platform/spline/spline_curve.h"

namespace velmora {

namespace {

// Returns the control points in path order, so that a caller can attach components to the first
// and last. They are numbered from CP0000.
std::vector<TemplateNode*> addSpline(TemplateNode& node, const std::vector<Vec3>& path) {
    node.add("Spline");
    std::vector<TemplateNode*> points;
    for (const Vec3& point : path) {
        points.push_back(&node.addChild(fmt::format("CP{:04}", points.size())).place(point));
    }
    return points;
}

class NetworkWriter {
public:
    NetworkWriter(const TrackPlan& plan, TemplateNode& parent) : plan(plan), parent(parent) {}

    // writeMainTracks has to run before the rest, since makeItem looks up the tracks that it
    // stores.
    NetworkNodes write() {
        writeMainTracks();
        writeConnections();
        writeSignals();
        writeLimits();
        TemplateNode& group = parent.addChild("Platforms");
        for (const StationPlan& station : plan.stations) {
            for (const PlatformTrackPlan& track : station.platforms) {
                for (const float end : {1.0f, -1.0f}) writePlatform(group, station, track, end);
            }
        }
        return nodes;
    }

private:
    void writeMainTracks() {
        TemplateNode& group = parent.addChild("main Splines");
        for (int track = 0; track < std::ssize(plan.tracks); ++track) {
            const std::vector<Vec3> path = plan.pathOf(track);
            TemplateNode& node = group.addChild(plan.tracks[track].name);
            addSpline(node, path);
            node.add("TrackType", {{"track", node.reference()}});
            tracks.push_back({node.reference(), SplineCurve(path)});
        }
    }

    // A chainage is measured on the centre line, but a follower needs a distance along its own
    // spline, and the two drift apart in curves: a track 2.5 units to the side gains or loses
    // about 1.7 units over a bend of 40 degrees. The spot is therefore projected onto the track's
    // curve. An unknown track index throws.
    void makeItem(TemplateNode& node, TrackItemType type, TrackSpot spot) const {
        const auto& [spline, curve] = tracks.at(spot.track);
        const float position = curve.nearestDistance(plan.poseOf(spot).position);
        node.add("SplineFollower", {{"spline", spline}, {"position", position}});
        node.add("TrackItem", {{"trackItemType", type}});
    }

    TemplateNode& addItem(TemplateNode& group, std::string name, TrackItemType type,
                          TrackSpot spot) const {
        const Pose pose = plan.poseOf(spot);
        TemplateNode& node = group.addChild(std::move(name));
        makeItem(node.place(pose.position, angleAxis(pose.heading, kUp)), type, spot);
        return node;
    }

    std::string nameAt(std::string_view kind, TrackSpot spot) const {
        return fmt::format("{} on {} at {:.0f}", kind, plan.tracks[spot.track].name, spot.chainage);
    }

    void writeConnections() {
        TemplateNode& group = parent.addChild("Connecting tracks");
        for (const auto& [name, ends, path] : plan.connections) {
            TemplateNode& node = group.addChild(name);
            const auto points = addSpline(node, path);
            // The end control points double as track items on the tracks that they join. The first
            // belongs to ends[0] and the last to ends[1], and the arrays below keep that order.
            makeItem(*points.front(), TrackItemType::trackchange, ends[0].spot);
            makeItem(*points.back(), TrackItemType::trackchange, ends[1].spot);
            node.add("ConnectingTrack",
                     {{"directionCompatible", std::array{ends[0].entry, ends[1].entry}},
                      {"force_change", std::array{ends[0].forced, ends[1].forced}}});
        }
    }

    void writeSignals() {
        TemplateNode& group = parent.addChild("Signal_Parent");
        for (const auto& [spot, direction, on_open_line] : plan.signals) {
            nodes.signals.push_back(
                &addItem(group, nameAt("Signal", spot), TrackItemType::Signal, spot)
                     .add("SignalController",
                          {{"direction", direction}, {"one_way", on_open_line}}));
        }
    }

    void writeLimits() {
        TemplateNode& group = parent.addChild("Speed limits");
        for (const auto& [spot, before, after] : plan.limits) {
            addItem(group, nameAt("Limit", spot), TrackItemType::speedlimit, spot)
                .add("SpeedLimitController", {{"speedlimit", std::array{before, after}}});
        }
    }

    // `end` is both a sign for the offset and a direction: 1 puts the stop beyond the station's
    // middle, facing ahead, and -1 puts it before the middle, facing back.
    void writePlatform(TemplateNode& group, const StationPlan& station,
                       const PlatformTrackPlan& track, float end) {
        const TrackSpot spot{track.track, station.chainage + end * measures::kStoppingPoint};
        const Pose pose = plan.poseOf(spot);
        const auto name = fmt::format("{} {} {}", station.description.name, track.number,
                                      end > 0 ? "forward" : "backward");
        TemplateNode& holder = group.addChild(name + " stop");
        holder.place(pose.position, lookRotation(end * pose.ahead()));

        TemplateNode& item = holder.addChild(name);
        makeItem(item, TrackItemType::station, spot);
        // The side is seen from the train. A track with side 1 has its platform on the right for
        // forward trains, but for backward ones the product is -1 and it becomes left.
        const bool on_the_right = track.side * end > 0;
        item.add("PlatformController",
                 {{"direction", directionOf(end)},
                  {"platformType", PlatformType::both},
                  {"station_id", station.description.id},
                  {"platform_id", track.number},
                  {"platformPosition",
                   on_the_right ? PlatFormPosition::right : PlatFormPosition::left}});
        // The station is kept as a pointer into the plan, so the plan must outlive the returned
        // nodes.
        nodes.platforms.push_back({&station, track, end, &holder});
    }

    // The curve is built from the same path as the written spline, so distances on it fit the
    // template. Entries are in the order of `TrackPlan::tracks`, which lets a spot index both.
    struct WrittenTrack {
        std::string spline;
        SplineCurve curve;
    };

    const TrackPlan& plan;
    TemplateNode& parent;
    std::vector<WrittenTrack> tracks;
    NetworkNodes nodes;
};

}  // namespace

NetworkNodes writeNetwork(const TrackPlan& plan, TemplateNode& parent) {
    return NetworkWriter(plan, parent).write();
}

}  // namespace velmora
