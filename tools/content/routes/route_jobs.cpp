/*
 * Makes one build job per route description, which plans and bundles the route only when the job
 * runs.
 */
#include "content/routes/route_jobs.h"

#include "content/routes/route_bundle.h"

namespace velmora {

std::vector<Job> routeJobs(const ContentFolders& folders) {
    std::vector<Job> jobs;
    for (const RouteDescription& route : readRoutes(folders.content())) {
        jobs.push_back({.name = "routes/" + route.key,
                        .inputs = {"content/routes/" + route.key + ".json", "tools/content/routes",
                                   "src/platform/spline"},
                        .run = [route](JobOutput& output) {
                            // The lambda holds its own copy of `route`, because the list from
                            // `readRoutes` is gone by the time the job runs. Planning happens in
                            // here too, so an error in one description surfaces in that route's
                            // job.
                            const Bundle bundle = bundleRoute(planTrack(route));
                            if (route.built_in) {
                                output.addBuiltIn(bundle);
                            } else {
                                output.addPackage(route.serverLink(), bundle);
                            }
                        }});
    }
    return jobs;
}

}  // namespace velmora
