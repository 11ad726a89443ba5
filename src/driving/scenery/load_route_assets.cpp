/*
 * Brings up the drive scene and streams its scenery one leg at a time. The route's template comes
 * from the device, from the built-in resources or through the download event, and startFirstLeg
 * turns it into the first call of InstantiateObject. Each leg then runs as one routine: it removes
 * the blocks of other stations before it builds those in view. The steps share routeAssets, the
 * template that pieces are copied from, and routeObject, the list of blocks standing. Work is
 * spread over frames by waits, so the order of the awaits is the order of loading.
 */
#include "driving/scenery/load_route_assets.h"

#include <ranges>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/packages/asset_bundle_download.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "driving/game_instantiator.h"
#include "driving/input_controller.h"
#include "driving/scenery/station_assets.h"
#include "driving/scenery/trip_analytics.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_manager.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/log.h"
#include "platform/graphics/quality.h"
#include "platform/scene/scenes.h"
#include "presentation/display/time_data.h"
#include "presentation/hints/help_controller.h"

namespace velmora {
namespace {

constexpr float kRemovalPause = 0.5f;
constexpr float kSettlingTime = 8;
// The highest detail level by night: a chosen level of 2 becomes 1, while 0 stays 0.
constexpr int kNightDetail = 1;

const scenes::Registration kScene(kDriveScene, [] {
    Game::loadRouteAsstes = Object::create("LoadRouteAssets").add<LoadRouteAssets>();
});

int detailLevel() {
    const OptionsData& options = MainController::optionData;
    // Without graphics data the level is 1.
    const int chosen = options.graphicsData.empty() ? 1 : options.qualityLevel();
    return Game::trip().isNight() ? std::min(chosen, kNightDetail) : chosen;
}

/// The stations of the leg, and those beyond any junction that it passes.
AllAssetManager::Stations stationsInView(int from, int to) {
    AllAssetManager& catalogue = *MainController::allAssetManager;
    const AllAssetManager::Stations leg = catalogue.GetInBetweenCityClass(from, to);
    AllAssetManager::Stations stations = leg;
    // Walks the original leg, not the growing list, so a branch is added but its own neighbours
    // are not. Writing the bound as i + 1 also keeps an empty leg from wrapping below zero.
    for (std::size_t i = 0; i + 1 < leg.size(); ++i) {
        for (const Direction leaving : {Direction::forward, Direction::backward}) {
            const std::vector<Neighbour> ahead = leg[i]->neighbours(leaving);
            // The direction of travel is the one whose neighbours include the next station. If the
            // leg is A, B, C and B leads on to C and D, D is added as well.
            if (std::ranges::count(ahead, leg[i + 1], &Neighbour::city) == 0) continue;
            for (const Neighbour& branch : ahead) {
                if (std::ranges::count(stations, branch.city) == 0) stations.push_back(branch.city);
            }
        }
    }
    return stations;
}

}  // namespace

void LoadRouteAssets::Start() {
    startRoutine(openRoute());
}

Routine LoadRouteAssets::openRoute() {
    co_await frames(3);
    MainController::assetBundleDownload->removeFromMemory();
    co_await frames(3);
    try {
        InstantiateAbsentChapter();
    } catch (const std::exception& failure) {
        // A null route takes the same way out as a route that can't be found: startFirstLeg
        // abandons the drive.
        log::error("opening the route: {}", failure.what());
        startFirstLeg({});
    }
    // The flag is cleared as it is read, so one request counts one trip.
    if (std::exchange(Game::RepeatGamePlay, false)) countTripFromMenu();
}

void LoadRouteAssets::InstantiateAbsentChapter() {
    AssetBundleClass& package = MainController::routeInfo->packageOf(Game::trip().route_id);
    if (!AssetBundleDownload::checkIfLocal(package)) {
        return startFirstLeg(package.isBuiltIn() ? resources::load(package.local_link) : nullptr);
    }
    auto& delivered = MainController::assetBundleDownload->downloadResultEvent;
    // Subscribed before the load begins, so that a result delivered at once isn't missed. The
    // event also carries other packages' results, hence the test of the id.
    delivered.add(this, [this, &delivered, id = package.id](const DownloadResultDataNew& result) {
        if (result.id != id) return;
        delivered.remove(this);
        startFirstLeg(result.asset);
    });
    MainController::assetBundleDownload->loadFromLocal(package, BundleType::Manual);
}

void LoadRouteAssets::startFirstLeg(Ref<Object> route) {
    if (!route || !route->component<StationAssets>()) {
        return Game::abandonDrive("The route for this trip is not on this device");
    }
    routeAssets = route;
    const GameData& trip = Game::trip();
    const int here = trip.StationList.at(trip.currentStationIndex).city->stationid;
    const Ref<CityClass> next = AllAssetManager::GetNextCity(here);
    // With no next station the leg runs from this station to itself.
    InstantiateObject(here, next ? next->stationid : here, true);
}

void LoadRouteAssets::InstantiateObject(int statingIndex, int endingIndex, bool isChange) {
    startRoutine(streamLeg(statingIndex, endingIndex, isChange));
}

Routine LoadRouteAssets::streamLeg(int from, int to, bool first_load) {
    if (first_load) co_await raiseRoute();
    co_await removeAllBut(from);
    // After the removal only blocks of the starting station can be left, so a list that isn't
    // empty means that station is already built and must not be built again.
    const bool start_stands = !routeObject.empty();
    for (const Ref<CityClass>& station : stationsInView(from, to)) {
        if (start_stands && station->stationid == from) continue;
        for (const StationDetails& block :
             routeAssets->component<StationAssets>()->_stationDetails) {
            // A station may own several blocks; each is finished before the next begins.
            if (block.stationId == station->stationid) co_await buildBlock(station, block);
        }
    }
    // Before the settling, so that the shadow map and the shaders that read it are made while
    // the loading panel still covers the first leg, not in the player's first frames.
    quality::setShadows(!MainController::optionData.shadowsOff() && !Game::trip().isNight());
    co_await nextFrame();
    co_await seconds(kSettlingTime);

    // The hub must be ready before the hand-over, which uses its help controller.
    if (first_load) {
        while (!Game::hub().initialised()) co_await nextFrame();
        handOverToPlayer();
    }
    reportSettingsOnce();
    // The mode is tested first, so in career mode the flag isn't cleared.
    if (Game::gamemode != GameMode::career_mode && std::exchange(isAnalytics, false)) {
        reportTripChoices();
    }
}

Routine LoadRouteAssets::raiseRoute() {
    Object& services = Object::create("Assets_Parent");
    co_await nextFrame();
    // Set before any block is built, because buildBlock reads it to choose the levels.
    timeindex = detailLevel();
    instantiate(*routeAssets->component<StationAssets>()->common, Object::create("AssetsParent"))
        .name = "Essentials";
    co_await frames(2);
    services.addChild("GameInstantor").add<Gameinstantiator>();
    services.addChild("TrackManager").add<TrackManager>();
    co_await frames(2);
    services.addChild("TrackChangeTechController").add<TrackChangeTechController>();
    co_await nextFrame();
}

Routine LoadRouteAssets::removeAllBut(int station_id) {
    const auto behind = [=](const RouteObject& built) { return built.id != station_id; };
    for (;;) {
        // Searched afresh on each pass, since the erase and the pause both make an earlier
        // iterator unusable. With blocks of stations 4, 4 and 5 standing and 5 kept, two passes
        // remove the 4s and take about a second.
        const auto doomed = std::ranges::find_if(routeObject, behind);
        if (doomed == routeObject.end()) co_return;
        destroy(doomed->routeObjectData);
        routeObject.erase(doomed);
        co_await seconds(kRemovalPause);
    }
}

// The block is taken by value so that the routine holds its own copy across its waits.
Routine LoadRouteAssets::buildBlock(Ref<CityClass> station, StationDetails block) {
    const Ref<Object> container = Object::create(station->name());
    // Listed before its pieces are built, so a removal can find the container even when it is only
    // partly filled.
    routeObject.push_back({container, station->stationid});
    for (const TrackSetDetail& piece : block.stationAssetss->component<AssetDetail>()->assets) {
        // Levels add up from the lowest: a timeindex of 1 takes levels 0 and 1, and a piece with
        // fewer gives what it has.
        for (const Ref<Object>& level : piece.details | std::views::take(timeindex + 1)) {
            if (!level) continue;
            instantiate(*level, container);
            co_await frames(2);
        }
    }
}

void LoadRouteAssets::handOverToPlayer() {
    Game::gameTimeData->Init();
    MainController::dynamicLoad->CloseLoadingScreen();
    Game::hub().helpController->CryForHelp(HelpType::Door);
}

}  // namespace velmora
