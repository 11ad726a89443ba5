/*
 * Computer trains are spawned on the lowland route and the tests check which stock they are given.
 * The constructor marks all engine and coach packages as not downloaded, so the stock on offer is
 * just what a test puts in the cache with download(). Downloads and options must therefore come
 * before spawn(), which runs the spawning routine and returns the network's list of trains.
 */
#include "driving/traffic/computer_traffic.h"

#include "content/kit/bundle.h"
#include "content/kit/template_node.h"
#include "core/packages/asset_bundle_class.h"
#include "network/assembly/rolling_stock.h"
#include "network/computer/ai_train_manager.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "support/booted_game.h"
#include "support/railway.h"

namespace velmora::test {
namespace {

constexpr int kOwnedEngine = 101;
constexpr int kUnownedEngine = 102;
constexpr int kGoodsEngine = 103;
constexpr int kCoaches = 121;
// Stations 1 to 8 of the map, each of which gets a first train.
constexpr std::size_t kLowlandStations = 8;

class Spawning : public GameTest {
protected:
    Spawning() {
        boot();
        // With the goods engine owned as well, a missing permit cannot be the reason that traffic
        // leaves it out.
        permits().ChangeState(kGoodsEngine, PermitState::purchased);
        for (const AssetBundleType kind : {AssetBundleType::engine, AssetBundleType::coach}) {
            for (const auto& package :
                 catalogue().info(kind).componentsInTree<AssetBundleClass>()) {
                package->downloadState = DownloadState::not_downloaded;
            }
        }
        railway.emplace(engine, Railway::shippedRoute("lowland"));
    }

    /// Puts bare couplings into the cache, as a package that serves for any kind of stock.
    static void download(int id) {
        // Both the state and the cached file are set, so the package is marked as present and has
        // contents to load.
        AssetBundleClass& package = *catalogue().GetAssetFromID(id);
        package.downloadState = DownloadState::fully_downloaded;
        TemplateNode top(package.asset_name);
        top.addChild("EnginePower");
        TemplateNode& engine_model = top.addChild("EngineModel");
        engine_model.addChild("Body");
        // The engine and coach parts share one template, which lets the same contents stand in for
        // either kind of package.
        TemplateNode& set = top.addChild("Coach");
        set.add("TrainConfigurationData", {{"percentage", std::vector{100}}});
        for (TemplateNode* car : {&engine_model, &set.addChild("Saloon")}) {
            car->add("TrainLength", {{"length", 12}}).add("CompartmentData");
        }
        Bundle bundle;
        bundle.addTemplate(package.asset_name, top);
        files::write(*package.cacheFile(), asBytes(bundle.zipped()));
    }

    const std::vector<Ref<TrainController>>& spawn() {
        ComputerTraffic& traffic = Object::create("Game").add<ComputerTraffic>();
        // The routine runs over many frames, and `Game::isInitialised` tells when it is done. A
        // timeout is recorded as a failure but the list is still returned.
        traffic.startRoutine(traffic.SpawnEnemy());
        EXPECT_TRUE(runUntil([] { return Game::isInitialised; }, 10));
        return railway->network().train_list;
    }

    // Optional because the railway can be built only after boot(), in the constructor's body.
    std::optional<Railway> railway;
};

TEST_F(Spawning, EachStationGetsOneTrainOfOwnedPassengerStock) {
    // Three engines are on the device, so the choice of the owned passenger one comes from the
    // rules and not from a lack of others.
    for (const int id : {kOwnedEngine, kUnownedEngine, kGoodsEngine, kCoaches}) download(id);
    const auto& trains = spawn();
    EXPECT_EQ(trains.size(), kLowlandStations);
    for (const Ref<TrainController>& train : trains) {
        const AITrainManager& driver = *train->object().component<AITrainManager>();
        EXPECT_EQ(driver.trainId, kOwnedEngine);
        EXPECT_NE(driver.trainRealName, "");
        EXPECT_EQ(train->object().component<TrainData>()->TrainPattern.size(), 9U);
    }
    EXPECT_TRUE(runUntil([&] { return trains.front()->current_speed != 0; }, 20));
}

TEST_F(Spawning, HeavyTrafficAddsSecondTrains) {
    for (const int id : {kOwnedEngine, kCoaches}) download(id);
    const auto row = static_cast<std::size_t>(GamePlayEnumData::Rail_Traffic);
    // The row has to exist before its toggle is set, and the toggle off is what asks for heavy
    // traffic.
    MainController::optionData.gamePlayData.resize(row + 1);
    MainController::optionData.gamePlayData.at(row).gamePlayToggle = false;
    EXPECT_GT(spawn().size(), kLowlandStations);
}

TEST_F(Spawning, DriveStartsWithoutTrafficWhenNoStockIsOnTheDevice) {
    // Coaches without an engine make no train, but spawn() still expects the routine to finish, so
    // the drive is not held up.
    download(kCoaches);
    EXPECT_TRUE(spawn().empty());
}

}  // namespace
}  // namespace velmora::test
