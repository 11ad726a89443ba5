/*
 * Loads a route's finished scenery blocks into the running scene and adds a camera and a sky. The
 * callers open a Studio first, then aim and set the hour before each picture.
 */
#include "content/pictures/route_set.h"

#include "content/routes/scenery/horizon.h"
#include "content/routes/scenery/scenery.h"
#include "platform/assets/package.h"
#include "platform/assets/template.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "platform/sky/sky.h"

namespace velmora {

RouteSet::RouteSet(const TrackPlan& plan, const ContentFolders& folders, int most_detail)
    : camera(Object::create("Camera").add<Camera>()) {
    const RouteDescription& route = plan.route;
    const auto built_in = AssetLibrary::ofFolder(folders.resources());
    const auto package =
        route.built_in ? nullptr
                       : Package::fromFile(folders.mirror() / pathOnMirror(route.serverLink()));
    // A built-in route comes from the resources folder and any other from its package on the
    // mirror; `package` is null for the former, which is what the choice below tests.
    const auto set_up = [&](const std::string& path) -> Object& {
        return instantiate(package ? package->load(path) : built_in->loadTemplate(path));
    };
    for (const StationPlan& station : plan.stations) {
        // Negative means all levels. Otherwise `most_detail` is the last level included, so 0
        // loads one and 2 loads three, capped at kDetailLevels.
        const int levels =
            most_detail < 0 ? kDetailLevels : std::min(most_detail + 1, kDetailLevels);
        for (int detail = 0; detail < levels; ++detail)
            set_up(blockPath(route, station.description.id, detail));
    }
    sky = Object::create("Sky").add<Sky>();
    const Horizon horizon = horizonOf(plan);
    sky->hill_height = horizon.hill_height;
    sky->open_sea = horizon.open_sea;
}

void RouteSet::aim(const Pose& place, Vec3 eye, Vec3 target, float field_of_view) {
    camera->field_of_view = field_of_view;
    camera->object().setPosition(place.at(eye));
    // Both points are taken into the world first, so the view turns with the line. They must
    // differ to give a direction.
    camera->object().setRotation(lookRotation(place.at(target) - place.at(eye)));
}

void RouteSet::setHour(float hour) {
    sky->time_of_day = hour;
}

}  // namespace velmora
