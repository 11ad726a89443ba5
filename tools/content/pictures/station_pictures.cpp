#include "content/pictures/station_pictures.h"

#include "content/kit/studio.h"
#include "content/pictures/route_set.h"
#include "content/routes/plan/route_map.h"

namespace velmora {

namespace {

constexpr glm::ivec2 kCardSize{512, 288};

struct Shot {
    Vec3 eye;
    Vec3 target;
    float field_of_view;
    float hour;
};

/// Taken in turn, so that neighbouring cards differ. None looks from over the houses' roofs.
constexpr std::array<Shot, 4> kShots{{
    {{-9, 11, -52}, {7, 2, 4}, 40, 15.5f},
    {{-6, 7.5f, -34}, {8, 3.5f, 4}, 50, 13},
    {{-18, 19, -40}, {9, 1, 4}, 46, 16.5f},
    {{1, 9, -62}, {4, 3, 0}, 34, 11},
}};
constexpr Shot kSeaView{{9, 16, -60}, {-12, 0, 4}, 46, 10.5f};
/// Of the mouth of the train shed at a city's terminus, as if it lay ahead.
constexpr Shot kShedView{{-4, 7, -24}, {2, 7, 20}, 50, 13};

Shot shotOf(const TrackPlan& plan, const StationPlan& station) {
    const StationDescription& description = station.description;
    if (description.settlement == Settlement::city) return kShedView;
    if (plan.route.landscape == Landscape::coast && description.id % 4 != 0) return kSeaView;
    // Towards the building, on whichever side it stands.
    Shot shot = kShots[description.id % kShots.size()];
    shot.eye.x *= station.buildingSide();
    shot.target.x *= station.buildingSide();
    return shot;
}

void photographStations(const RouteDescription& route, const ContentFolders& folders,
                        JobOutput& output) {
    const TrackPlan plan = planTrack(route);
    const RouteMap map = mapRoutes(readRoutes(folders.content()));
    Studio studio(kCardSize);
    RouteSet set(plan, folders);
    for (const StationPlan& station : plan.stations) {
        const int id = station.description.id;
        // An interchange is photographed on the first of its routes.
        if (std::ranges::find(map.nodes, id, &MapNode::station_id)->route_ids.front() != route.id)
            continue;
        const Shot shot = shotOf(plan, station);
        Pose place = plan.poseOf(station);
        if (station.closed_end < 0) place.heading += 180;
        set.aim(place, shot.eye, shot.target, shot.field_of_view);
        set.setHour(shot.hour);
        output.addData("resources/" + stationPicturePath(id), studio.photograph().encodePng());
    }
}

}  // namespace

std::vector<Job> stationPictureJobs(const ContentFolders& folders) {
    std::vector<Job> jobs;
    for (const RouteDescription& route : readRoutes(folders.content())) {
        jobs.push_back({.name = "pictures/stations/" + route.key,
                        .inputs = {"tools/content/pictures"},
                        .after = {"routes/" + route.key},
                        .run = std::bind_front(photographStations, route, folders)});
    }
    return jobs;
}

}  // namespace velmora
