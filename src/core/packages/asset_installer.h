#pragma once

#include "core/packages/asset_bundle_class.h"
#include "platform/base/event.h"

namespace velmora {

struct DownloadResultDataNew;

enum class AssetDownloadState { Downloading, Not_downloading };

/// Downloads a queue of packages into the cache, one after the other. One lives for the whole run,
/// as `MainController::assetInstaller`.
class AssetInstaller : public Component {
public:
    /// Which of the content server's links downloads use.
    static inline int serverCount = 0;

    /// The queue; the last entry is installed first, and one that fails stays for a retry.
    std::vector<Ref<AssetBundleClass>> assetList;
    AssetDownloadState downloadstate = AssetDownloadState::Not_downloading;
    /// The package being installed; `DownloadInstance::percentage` has its progress.
    Ref<AssetBundleClass> assets;

    Event<> packageStarted;
    /// The queue is empty, or a package failed.
    Event<> installEnded;

    /// Starts on the queue, unless it is empty or an install is running.
    void Install_Asset();

private:
    void OnDownloadComplete(const DownloadResultDataNew& result);
};

}  // namespace velmora
