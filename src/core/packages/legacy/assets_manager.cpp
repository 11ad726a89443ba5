/*
 * Turns an XML list of packages into jobs for the game's loader, each addressed by its index in
 * the list. Awake settles the list's address and listens to the loader; Start reads the stored
 * list and then begins to fetch the online one, which the load, check and delete methods work on.
 * A load is refused until that list has arrived, and while another load runs. The loader answers
 * through an event, which is matched to the running job by package id and passed on by report with
 * the list index.
 */
#include "core/packages/legacy/assets_manager.h"

#include <pugixml.hpp>

#include "core/app/main_controller.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/packages/asset_bundle_class.h"
#include "core/packages/asset_bundle_download.h"
#include "platform/base/log.h"
#include "platform/net/web_request.h"
#include "platform/scene/object.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace velmora {
namespace {

/// Below the cache folder, apart from the packages of the catalogue.
constexpr auto kCacheFolder = "developer/";
/// Clear of the catalogue's package ids.
constexpr int kFirstId = 900'000;
/// A line for each package of the catalogue takes a few kilobytes.
constexpr std::size_t kLargestList = std::size_t{256} << 10;

std::string defaultListLink() {
    return settings().contentServers.at(0) + "/" + std::string(catalogue_paths::kServerFolder) +
           std::string(catalogue_paths::kVersionList);
}

}  // namespace

// The search for two dots covers the whole label, so "north..south" is refused as well as
// "../north". The label "trains/north" stands for developer/trains/north plus the package suffix,
// below the assets folder.
std::optional<std::filesystem::path> AssetsManager::cacheFile(const std::string& label) {
    // A plain relative path: no root, and no step up, even one that would stay inside.
    if (label.empty() || label.starts_with('/') || label.starts_with('\\') ||
        label.find("..") != std::string::npos)
        return std::nullopt;
    return files::inside(folders::userData() / "assets",
                         kCacheFolder + label + std::string(AssetBundleClass::kFileSuffix));
}

std::vector<AssetType> AssetsManager::parse(std::string_view xml) {
    pugi::xml_document list;
    std::vector<AssetType> entries;
    if (!list.load_buffer(xml.data(), xml.size())) {
        log::warning("the list of package versions is no XML");
        return entries;
    }
    // A document with another root gives no entries, since pugixml answers a missing child with an
    // empty node. Missing fields read as empty text or 0, so an entry without a label fails the
    // check below.
    for (const pugi::xml_node entry : list.child("ArrayOfAssetType").children("AssetType")) {
        AssetType read{.link = entry.child("link").text().as_string(),
                       .version = entry.child("version").text().as_int(),
                       .changes = entry.child("changes").text().as_string(),
                       .label = entry.child("label").text().as_string()};
        // A dropped entry takes up no index: if the second of three is dropped, the third is
        // reached as 1.
        if (!cacheFile(read.label)) {
            log::warning("left out the package \"{}\": its label leads out of the cache",
                         read.label);
            continue;
        }
        entries.push_back(std::move(read));
    }
    return entries;
}

void AssetsManager::Awake() {
    online_XML_URL = settings().versionList.empty() ? defaultListLink() : settings().versionList;
    MainController::assetBundleDownload->downloadResultEvent.add(
        this, [this](const DownloadResultDataNew& result) {
            // Other users of the loader raise this event too, so only the id of the running job
            // counts: index 2 answers to 900002.
            if (running >= 0 && result.id == kFirstId + running)
                report(running, result.asset, result.success);
        });
}

void AssetsManager::Start() {
    const std::string key(kStoredList);
    if (preferences::getString(key).empty()) preferences::setString(key, localXML);
    current_asset_bundles = parse(preferences::getString(key));
    downloadWhatsRequired();
}

void AssetsManager::downloadWhatsRequired() {
    startRoutine(fetchList());
}

Routine AssetsManager::fetchList() {
    auto request = std::make_unique<WebRequest>(online_XML_URL,
                                                WebRequest::Limits{.largest_body = kLargestList});
    while (!request->done()) co_await nextFrame();
    // A failure leaves isInitialized as it was, so after a failed first fetch the loads stay
    // refused.
    if (request->failed()) {
        status += "\nlist failed: " + request->error();
        co_return;
    }
    online_asset_bundles = parse(asText(request->body()));
    isInitialized = true;
    status += "\nlist: " + std::to_string(online_asset_bundles.size()) + " packages";
}

Ref<AssetBundleClass> AssetsManager::packageOf(int i) {
    const AssetType& entry = online_asset_bundles.at(static_cast<std::size_t>(i));
    // Grown before the reference below is taken, because a resize can move the elements. An index
    // outside the list has already thrown by now.
    if (packages.size() < online_asset_bundles.size()) packages.resize(online_asset_bundles.size());
    Ref<AssetBundleClass>& package = packages.at(static_cast<std::size_t>(i));
    if (!package) {
        package = object().addChild(entry.label).add<AssetBundleClass>();
        package->downloadState = DownloadState::not_downloaded;
        package->id = kFirstId + i;
        package->server_link = entry.link;
        package->local_link = kCacheFolder;
        package->asset_name = entry.label;
    }
    return package;
}

void AssetsManager::LoadAsset(int i) {
    if (!isInitialized || running >= 0) return;
    // An index outside the list throws here, before running is set, so it does not leave the
    // manager busy.
    status += "\nload:" + online_asset_bundles.at(static_cast<std::size_t>(i)).label;
    running = i;
    from_web = true;
    percentage = 0;
    const Ref<AssetBundleClass> package = packageOf(i);
    MainController::assetBundleDownload->downloadAsset(package, BundleType::Temporary);
}

void AssetsManager::LoadAssetFromLocal(int i) {
    if (!isInitialized || running >= 0) return;
    running = i;
    MainController::assetBundleDownload->loadFromLocal(packageOf(i), BundleType::Temporary);
}

bool AssetsManager::checkIfExists(int i) const {
    const auto file = cacheFile(online_asset_bundles.at(static_cast<std::size_t>(i)).label);
    return file && files::exists(*file);
}

void AssetsManager::deleteLocalData(int i) {
    // packageOf makes the package if need be, so a file cached in an earlier run can be deleted
    // without being loaded first.
    if (const Ref<AssetBundleClass> package = packageOf(i))
        AssetBundleDownload::deleteLocalData(*package);
    status += "\ndeleted";
}

void AssetsManager::report(int i, Ref<Object> asset, bool success) {
    // Cleared before the event goes out, so a listener may start the next load from its handler.
    running = -1;
    percentage = success ? 100 : 0;
    if (success && std::exchange(from_web, false)) status += "\ndownload complete";
    status += success ? "\nAsset loaded" : "\nAsset loading Error";
    downloadResultEvent({.asset = asset, .success = success, .id = i});
}

}  // namespace velmora
