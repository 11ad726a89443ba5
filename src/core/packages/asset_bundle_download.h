#pragma once

#include <map>
#include <memory>

#include "core/packages/asset_bundle_class.h"
#include "platform/base/bytes.h"
#include "platform/base/event.h"

namespace velmora {

class Package;

/// How one job of the loader ended.
struct DownloadResultDataNew {
    int id = -1;  ///< package id
    bool success = false;
    /// The package's template; absent after a failure.
    Ref<Object> asset;
};

/// Downloads content packages into the cache and loads them from it. One lives for the whole run,
/// as `MainController::assetBundleDownload`. A job reports in a later frame than it starts in.
class AssetBundleDownload : public Component {
public:
    /// Every subscriber hears of every job, whether it succeeded or not.
    Event<const DownloadResultDataNew&> downloadResultEvent;
    /// The last running job has ended.
    Event<> DownloadResultCompletedEvent;

    /// Only a whole package with a sound template reaches the cache.
    void downloadAsset(Ref<AssetBundleClass> package, BundleType type);
    /// From a kept package, or else from the cache file, which is deleted if it is damaged.
    void loadFromLocal(Ref<AssetBundleClass> package, BundleType type);
    /// Releases the kept packages with their templates. Copies of those stay whole.
    void removeFromMemory();

    static bool checkIfLocal(const AssetBundleClass& package);
    /// False when the cache file is still there.
    static bool deleteLocalData(AssetBundleClass& package);

private:
    Routine download(Ref<AssetBundleClass> package, BundleType type);
    Routine load(Ref<AssetBundleClass> package, BundleType type);
    void deliver(const AssetBundleClass& package, std::shared_ptr<Package> opened, BundleType type);
    void report(const DownloadResultDataNew& result);
    void endJob();

    int running_jobs = 0;
    /// The `Manual` packages, by id.
    std::map<int, std::shared_ptr<Package>> assetsCache;
};

}  // namespace velmora
