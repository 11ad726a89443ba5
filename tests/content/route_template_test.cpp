/*
 * Loads the routes as they were built and compares them with the descriptions and plans they come
 * from. The first test follows the references from each platform to its station's details, its
 * lowest model and its camera views. The second puts the common part of each built-in route into a
 * scene and asks for the zone at points worked out from the track plan, so a zone that has moved
 * away from its roof or tunnel is found.
 */
#include "content/frame/job.h"
#include "content/routes/plan/route_description.h"
#include "content/routes/plan/track_plan.h"
#include "driving/scenery/station_assets.h"
#include "network/stations/platform_controller.h"
#include "platform/assets/package.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "presentation/cameras/angle_class.h"
#include "presentation/display/bounds_controller.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using BuiltRoutes = test::EngineTest;

// The tool writes the game's components by name, so only loading shows that they still agree.
TEST_F(BuiltRoutes, LoadWithSceneryAndViewsForEveryPlatform) {
    for (const RouteDescription& route : readRoutes(test::sourceFolder() / "content")) {
        // Built-in routes have no package and come from the resources; the others are read from
        // their file in the mirror folder.
        const auto package =
            route.built_in
                ? nullptr
                : Package::fromFile(folders::mirror() / pathOnMirror(route.serverLink()));
        Object& top =
            package ? package->load(route.templatePath()) : *resources::load(route.templatePath());
        const auto assets = top.component<StationAssets>();
        const auto platforms = assets->common->componentsInTree<PlatformController>();

        // Without this, a route with no platforms would pass, as the loop would check nothing.
        ASSERT_FALSE(platforms.empty()) << route.key;
        for (const auto& platform : platforms) {
            // Finds the details by station id, so their order in the list does not matter. The end
            // has to be ruled out before block is used.
            const auto block = std::ranges::find(assets->_stationDetails, platform->station_id,
                                                 &StationDetails::stationId);
            ASSERT_NE(block, assets->_stationDetails.end()) << platform->name();
            const auto lowest =
                block->stationAssetss->component<AssetDetail>()->assets.at(0).details.at(0);
            EXPECT_FALSE(lowest->componentsInTree<MeshRenderer>().empty()) << platform->name();
            EXPECT_FALSE(platform->object().parent()->component<StationAngles>()->Angle.empty());
        }
    }
}

// The weather keeps rain off a camera in these zones, so they have to lie where the cover is.
TEST_F(BuiltRoutes, MarkTheirStationRoofsAndTunnelsAsCover) {
    for (const RouteDescription& route : readRoutes(test::sourceFolder() / "content")) {
        if (!route.built_in) continue;
        // The plan is worked out afresh from the description, so it gives the expected places
        // without relying on the loaded template.
        const TrackPlan plan = planTrack(route);
        Object& top = *resources::load(route.templatePath());
        instantiate(*top.component<StationAssets>()->common, Object::create("Essentials"));
        const Vec3 eye = kUp * 1.5f;
        for (const StationPlan& station : plan.stations) {
            EXPECT_EQ(BoundsController::zoneOf(plan.poseOf(station).at({1.15f, 0, 0}) + eye),
                      boundState::station)
                << station.description.name;
            // The zone must also end: 120 further along the track there is no cover.
            EXPECT_EQ(BoundsController::zoneOf(plan.poseOf(station).at({0, 0, 120}) + eye),
                      boundState::none)
                << "beyond the roof of " << station.description.name;
        }
        for (const LegPlan& leg : plan.legs) {
            for (const FeatureDescription& feature : leg.description.features) {
                if (feature.kind != FeatureKind::tunnel) continue;
                // Near both ends and in the middle: a tunnel from 300 to 500 is tried at 320, 400
                // and 480.
                for (const float share : {0.1f, 0.5f, 0.9f}) {
                    const Stretch stretch = leg.stretchOf(feature);
                    const Pose pose = plan.lines.at(leg.line).alignment.poseAt(
                        stretch.from + stretch.length() * share);
                    // This is to the left of the track, while the station check above stands to
                    // the right.
                    EXPECT_EQ(BoundsController::zoneOf(pose.at({-1.15f, 0, 0}) + eye),
                              boundState::tunnel)
                        << route.key << " at " << share;
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora
