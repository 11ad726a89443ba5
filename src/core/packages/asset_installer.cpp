/*
 * Works through the queue from the back, with one download at a time. Each result either starts
 * the next package or ends the run, and a failure ends it with the failed package still queued.
 */
#include "core/packages/asset_installer.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/packages/asset_bundle_download.h"
#include "core/packages/download_instance.h"
#include "platform/base/random.h"

namespace velmora {

void AssetInstaller::Install_Asset() {
    if (downloadstate == AssetDownloadState::Downloading || assetList.empty()) return;
    // Drawn anew for each package, and before `downloadAsset`, whose routine reads it to build the
    // address.
    serverCount =
        random::range(0, static_cast<int>(MainController::allAssetManager->serverLinks.size()));
    assets = assetList.back();
    downloadstate = AssetDownloadState::Downloading;
    DownloadInstance::percentage = 0;

    AssetBundleDownload& loader = *MainController::assetBundleDownload;
    loader.downloadResultEvent.add(this, &AssetInstaller::OnDownloadComplete);
    loader.downloadAsset(assets, BundleType::Temporary);
    packageStarted();
}

void AssetInstaller::OnDownloadComplete(const DownloadResultDataNew& result) {
    // The loader reports every job to every subscriber, so other packages' results arrive here
    // too.
    if (result.id != assets->id) return;
    MainController::assetBundleDownload->downloadResultEvent.remove(this);
    // Must be reset before `Install_Asset` is called below, which returns at once while the state
    // is `Downloading`.
    downloadstate = AssetDownloadState::Not_downloading;
    DownloadInstance::percentage = 100;
    if (result.success) {
        assets->downloadState = DownloadState::fully_downloaded;
        std::erase(assetList, assets);
    }
    if (result.success && !assetList.empty()) {
        Install_Asset();
    } else {
        installEnded();
    }
}

}  // namespace velmora
