#include "content/frame/job.h"
#include "content/routes/plan/route_description.h"
#include "driving/scenery/station_assets.h"
#include "network/stations/platform_controller.h"
#include "platform/assets/package.h"
#include "platform/assets/resources.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/object.h"
#include "presentation/cameras/angle_class.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

using BuiltRoutes = test::EngineTest;

// The tool writes the game's components by name, so only loading shows that they still agree.
TEST_F(BuiltRoutes, LoadWithSceneryAndViewsForEveryPlatform) {
    for (const RouteDescription& route : readRoutes(test::sourceFolder() / "content")) {
        const auto package =
            route.built_in
                ? nullptr
                : Package::fromFile(folders::mirror() / pathOnMirror(route.serverLink()));
        Object& top =
            package ? package->load(route.templatePath()) : *resources::load(route.templatePath());
        const auto assets = top.component<StationAssets>();
        const auto platforms = assets->common->componentsInTree<PlatformController>();

        ASSERT_FALSE(platforms.empty()) << route.key;
        for (const auto& platform : platforms) {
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

}  // namespace
}  // namespace velmora
