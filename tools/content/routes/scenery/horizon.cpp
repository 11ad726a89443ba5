/*
 * Picks what lies on the skyline from the route's landscape: open sea to the left of the straight
 * course from first to last station on a coast, hills at three times the default height in
 * mountains, and the defaults elsewhere.
 */
#include "content/routes/scenery/horizon.h"

#include "content/routes/land/ground_grid.h"

namespace velmora {

Horizon horizonOf(const TrackPlan& plan) {
    constexpr float kAlpineHills = 3;
    // Needs at least one station, since `front` and `back` are undefined on an empty list.
    const Vec3 course =
        plan.poseOf(plan.stations.back()).position - plan.poseOf(plan.stations.front()).position;
    switch (plan.route.landscape) {
        case Landscape::coast: return {.open_sea = -rightOf(fromAbove(course))};
        case Landscape::mountain: return {.hill_height = kAlpineHills};
        default: return {};
    }
}

}  // namespace velmora
