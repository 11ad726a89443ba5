/*
 * Plans the built-in route, finds one of its stations, and photographs the scenery from a spot
 * beside the line as a PNG resource. The routes are read when the job list is made, but the
 * picture is taken only when the job runs.
 */
#include "content/pictures/menu_backdrop.h"

#include <algorithm>

#include "content/kit/studio.h"
#include "content/pictures/route_set.h"
#include "core/catalogue/catalogue_paths.h"

namespace velmora {

namespace {

constexpr glm::ivec2 kSize{1600, 900};

/// Standing beside the line before Oakhurst in the afternoon, with the masts and the station
/// ahead. The line runs off to the right, clear of the menu's buttons on the left.
constexpr int kStation = 4;
constexpr float kBeforeStation = 180;
constexpr Vec3 kEye{-2.9f, 2.3f, 0};
// Like kEye, this is local to the line's pose at the chosen chainage, not a place in the world.
constexpr Vec3 kTarget{-5, 1.4f, 120};
constexpr float kFieldOfView = 55;
constexpr float kHour = 16;

void photographBackdrop(const RouteDescription& route, const ContentFolders& folders,
                        JobOutput& output) {
    const TrackPlan plan = planTrack(route);
    // Searched by id, since a station's place in the list need not equal it.
    const auto station = std::ranges::find(
        plan.stations, kStation, [](const StationPlan& each) { return each.description.id; });
    if (station == plan.stations.end()) {
        throw ContentError(route.key + " has lost the station that the menu's backdrop shows");
    }
    // The studio comes before the set, whose objects live in its engine, and so is also torn down
    // after it.
    Studio studio(kSize);
    RouteSet set(plan, folders);
    // A station at chainage 1000 would be seen from 820.
    set.aim(plan.lines.at(station->line).alignment.poseAt(station->chainage - kBeforeStation), kEye,
            kTarget, kFieldOfView);
    set.setHour(kHour);
    output.addData("resources/" + std::string(catalogue_paths::kMenuBackdrop),
                   studio.photograph().encodePng());
}

}  // namespace

std::vector<Job> menuBackdropJobs(const ContentFolders& folders) {
    const std::vector<RouteDescription> routes = readRoutes(folders.content());
    const auto built_in = std::ranges::find(routes, true, &RouteDescription::built_in);
    if (built_in == routes.end()) throw ContentError("content/routes: no route is built in");
    // Waits for the route's own job, whose output RouteSet loads. The route is bound by value,
    // because `routes` is gone by the time the job runs.
    return {{.name = "pictures/menu",
             .inputs = {"tools/content/pictures"},
             .after = {"routes/" + built_in->key},
             .run = std::bind_front(photographBackdrop, *built_in, folders)}};
}

}  // namespace velmora
