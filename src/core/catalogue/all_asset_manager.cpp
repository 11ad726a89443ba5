/*
 * Loads the content catalogue and looks up its packages and stations by id. Loading goes down two
 * levels: the root's descriptor leads to the root object, and that object's children describe the
 * packages of the infos, one for each slot. A part comes from the package cache if it is there and
 * passes its check, or else from the built-in copy. Lookups and deletions walk the loaded objects,
 * so they need a finished load, and the root's descriptor has to be registered before the first
 * one.
 */
#include "core/catalogue/all_asset_manager.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_download.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/base/log.h"

namespace velmora {
namespace {

// Each instantiation is a plain function of the same type, which lets the table below hold them
// and `loadInfos` pick one by slot.
template <class Holder>
bool holds(Object& info) {
    return static_cast<bool>(info.component<Holder>());
}

/// By `AssetBundleType`.
constexpr std::array kInfoChecks{holds<EngineInfo>, holds<ConditionInfo>, holds<Routeinfo>,
                                 holds<PayLoadInfo>, holds<CoachInfo>};

// Protects `loadInfos`, which takes a descriptor from the child at each slot. With five checks a
// root needs at least five children; more are accepted, but each must carry a descriptor.
bool describesEveryInfo(Object& root) {
    return root.childCount() >= std::ssize(kInfoChecks) &&
           std::ranges::all_of(root.children(),
                               [](Ref<Object> child) { return holds<AssetBundleClass>(*child); });
}

void deletePackagesUnder(Object& top) {
    for (const Ref<AssetBundleClass>& package : top.componentsInTree<AssetBundleClass>()) {
        AssetBundleDownload::deleteLocalData(*package);
    }
}

}  // namespace

Routine AllAssetManager::loadInfos() {
    Routine root = loadPart(MainController::GameInfoAssetBundle,
                            std::string(catalogue_paths::kRoot), describesEveryInfo, &gameInfo);
    // The root has to be finished first, as the loop reads its children.
    co_await root;
    for (int slot = 0; slot < std::ssize(Infos); ++slot) {
        Routine part = loadPart(gameInfo->child(slot).component<AssetBundleClass>(),
                                catalogue_paths::info(AssetBundleType{slot}), kInfoChecks.at(slot),
                                &Infos.at(slot));
        // Awaited one at a time, because `loadPart` adds and removes its listener under the same
        // key, `this`.
        co_await part;
    }
}

Routine AllAssetManager::loadPart(Ref<AssetBundleClass> package, std::string built_in,
                                  Check is_whole, Ref<Object>* slot) {
    // Empties the slot before any wait, so during a reload it is null until the new part is in
    // place.
    destroy(std::exchange(*slot, nullptr));
    if (AssetBundleDownload::checkIfLocal(*package)) {
        AssetBundleDownload& loader = *MainController::assetBundleDownload;
        const auto answer = std::make_shared<std::optional<DownloadResultDataNew>>();
        // The listener shares ownership of the answer and keeps its own copy of the id, so it
        // refers to nothing in the coroutine's frame. The id test passes over results for other
        // packages.
        loader.downloadResultEvent.add(this, [answer, id = package->id](const auto& result) {
            if (result.id == id) *answer = result;
        });
        loader.loadFromLocal(package, BundleType::Permanent);
        while (!*answer) co_await nextFrame();
        loader.downloadResultEvent.remove(this);

        // A result without an asset and an asset that fails its check go the same way: the cached
        // copy is deleted and the built-in one is taken.
        if (const Ref<Object> loaded = (*answer)->asset; loaded && is_whole(*loaded)) {
            *slot = instantiate(*loaded, object());
            co_return;
        }
        log::warning("the cached \"{}\" is of no use; taking the built-in one",
                     package->asset_name);
        // Otherwise the next load would find the same useless copy again.
        AssetBundleDownload::deleteLocalData(*package);
    }
    *slot = resources::instantiate(built_in, object());
}

Routeinfo& AllAssetManager::routeMap() const {
    return *info(AssetBundleType::route).component<Routeinfo>();
}

Ref<AssetBundleClass> AllAssetManager::GetAssetFromID(int id) const {
    for (const Ref<Object>& kind : Infos) {
        for (int i = 0; i < kind->childCount(); ++i) {
            // Children without a descriptor are passed over. If an id occurs twice, the first in
            // slot and child order wins.
            const auto package = kind->child(i).component<AssetBundleClass>();
            if (package && package->id == id) return package;
        }
    }
    return {};
}

void AllAssetManager::deleteIndividualAssets(AssetBundleClass& package) {
    AssetBundleDownload::deleteLocalData(package);
}

void AllAssetManager::deleteAllInfos() {
    deletePackagesUnder(*gameInfo);
    AssetBundleDownload::deleteLocalData(*MainController::GameInfoAssetBundle);
}

void AllAssetManager::deleteAllAssets() {
    // Goes through the packages of each kind, then through `deleteAllInfos` for those of the infos
    // and of the root.
    for (const Ref<Object>& kind : Infos) deletePackagesUnder(*kind);
    deleteAllInfos();
}

Ref<CityClass> AllAssetManager::GetCityClassFromID(int id) const {
    return routeMap().station(id);
}

AllAssetManager::Stations AllAssetManager::GetCityClassesFromAssetId(int id) const {
    const auto in_package = [&](int route) { return routeMap().packageOf(route).id == id; };
    // A copy, so the filtering below leaves the map's own list whole. A station on several routes
    // of the package still appears once for each entry in that list.
    Stations stations = routeMap().cities;
    std::erase_if(stations, [&](const Ref<CityClass>& city) {
        return city->isJunction() || std::ranges::none_of(city->route_id, in_package);
    });
    return stations;
}

AllAssetManager::Stations AllAssetManager::GetCityClassesFromRouteId(int route_id,
                                                                     bool is_spawn) const {
    Stations stations = routeMap().cities;
    std::erase_if(stations, [&](const Ref<CityClass>& city) {
        return city->isJunction() || !city->liesOn(route_id) || (is_spawn && !city->isAISpawn);
    });
    return stations;
}

}  // namespace velmora
