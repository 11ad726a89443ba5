/*
 * Runs each download or cache load as a routine that ends in one report to the subscribers and one
 * `endJob`. Downloaded bytes are opened and their template loaded before they are written to the
 * cache. `deliver` then decides by bundle type whether the package stays open. The running-job
 * count is shared by both kinds of job, and the completed event waits until it falls to zero.
 */
#include "core/packages/asset_bundle_download.h"

#include <cerrno>
#include <cmath>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/packages/asset_installer.h"
#include "core/packages/download_instance.h"
#include "platform/assets/content_error.h"
#include "platform/assets/package.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

constexpr float kInstallStallLimit = 12;
constexpr float kStallLimit = 5;
constexpr int kFramesAfterKeptDelivery = 4;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;
/// The catalogue gives sizes to a tenth of a megabyte.
constexpr std::size_t kSizeSlack = kMegabyte;

void tellPlayer(std::string_view key) {
    if (MainController::googlePlayService)
        MainController::googlePlayService->MessageToast(localised(key));
}

/// What the catalogue says the package holds, or the most that any may when it does not say.
std::size_t largestDownload(const AssetBundleClass& package) {
    // 2.5 megabytes give 2621440 bytes, plus the slack 3670016. Comparing as doubles first keeps a
    // huge figure from being cast to an integer that cannot hold it.
    const double stated = std::ceil(static_cast<double>(package.file_size) * kMegabyte);
    return package.file_size > 0 && stated < static_cast<double>(Package::kLargestSize)
               ? static_cast<std::size_t>(stated) + kSizeSlack
               : Package::kLargestSize;
}

// `EDQUOT`, a used-up quota, is compared by raw value because `std::errc` has no name for it.
bool isDiskFull(const std::system_error& failure) {
    return failure.code() == std::errc::no_space_on_device || failure.code().value() == EDQUOT ||
           failure.code() == std::errc::file_too_large;
}

/// Null when the bytes are no such package or cannot be cached; the player is told which.
std::shared_ptr<Package> openAndCache(const AssetBundleClass& package, ByteView bytes) {
    std::shared_ptr<Package> opened;
    std::string_view told = "ZRL_DownloadDamaged";
    try {
        const auto file = package.cacheFile();
        if (!file) throw ContentError("its name leads out of the cache");
        opened = Package::fromBytes(bytes);
        // Loading the template before the write keeps a package with a broken one out of the
        // cache.
        opened->load(package.asset_name);
        files::write(*file, bytes);
        // This handler must precede the general one, as `std::system_error` is also a
        // `std::exception`; only here does the message change from damaged to a storage problem.
        return opened;
    } catch (const std::system_error& failure) {
        told = isDiskFull(failure) ? "ZRL_DownloadDiskFull" : "ZRL_DownloadNotKept";
        log::warning("\"{}\" was not installed: {}", package.asset_name, failure.what());
    } catch (const std::exception& failure) {
        log::warning("\"{}\" was not installed: {}", package.asset_name, failure.what());
    }
    // Still set when the template or the write failed after opening, so it has to be released
    // here.
    if (opened) opened->unload(true);
    tellPlayer(told);
    return nullptr;
}

/// Null when there is no cache file, or only a damaged one, which is then deleted.
std::shared_ptr<Package> openCached(AssetBundleClass& package) {
    if (!AssetBundleDownload::checkIfLocal(package)) return nullptr;
    std::shared_ptr<Package> opened;
    try {
        opened = Package::fromFile(*package.cacheFile());
        // A file that opens but whose template does not load counts as damaged too.
        opened->load(package.asset_name);
        return opened;
    } catch (const ContentError& failure) {
        log::warning("deleting the cached \"{}\": {}", package.asset_name, failure.what());
        if (opened) opened->unload(true);
        AssetBundleDownload::deleteLocalData(package);
        return nullptr;
    }
}

}  // namespace

void AssetBundleDownload::downloadAsset(Ref<AssetBundleClass> package, BundleType type) {
    startRoutine(download(package, type));
}

void AssetBundleDownload::loadFromLocal(Ref<AssetBundleClass> package, BundleType type) {
    startRoutine(load(package, type));
}

Routine AssetBundleDownload::download(Ref<AssetBundleClass> package, BundleType type) {
    const std::string& server =
        MainController::allAssetManager->serverLinks.at(AssetInstaller::serverCount);
    DownloadInstance job(server + package->server_link,
                         type == BundleType::Temporary ? kInstallStallLimit : kStallLimit,
                         largestDownload(*package));
    // Paired with the `endJob` inside `deliver`; a path that skipped it would hold back the
    // completed event.
    ++running_jobs;
    do {
        // Waiting before the first `advance` puts even an immediate failure in a later frame than
        // the start.
        co_await nextFrame();
    } while (job.advance());
    deliver(*package, job.succeeded() ? openAndCache(*package, job.bytes()) : nullptr, type);
}

Routine AssetBundleDownload::load(Ref<AssetBundleClass> package, BundleType type) {
    const int id = package->id;
    ++running_jobs;
    co_await nextFrame();
    // Looked up after the wait, so a package that another job kept during that frame is found.
    const auto kept = assetsCache.find(id);
    if (kept == assetsCache.end()) {
        deliver(*package, openCached(*package), type);
        // `deliver` has already ended this job.
        co_return;
    }
    report({id, true, kept->second->load(package->asset_name)});
    // The result is out by now; only the end of the job, and so perhaps the completed event, comes
    // four frames later.
    for (int i = 0; i < kFramesAfterKeptDelivery; ++i) co_await nextFrame();
    endJob();
}

void AssetBundleDownload::deliver(const AssetBundleClass& package, std::shared_ptr<Package> opened,
                                  BundleType type) {
    DownloadResultDataNew result{package.id, opened != nullptr};
    if (opened) result.asset = opened->load(package.asset_name);
    // `emplace` refuses an id that is already kept. If two `Manual` loads of package 7 overlap,
    // the second finds the place taken, and its own copy is unloaded below.
    const bool is_kept =
        opened && type == BundleType::Manual && assetsCache.emplace(package.id, opened).second;
    report(result);
    endJob();
    // Comes after the report, so subscribers can still use the template while they handle it.
    // `Permanent` passes false, which leaves the loaded template alive; a `Temporary` package or a
    // `Manual` duplicate takes its template along.
    if (opened && !is_kept) opened->unload(type != BundleType::Permanent);
}

// The guard keeps a subscriber's exception from skipping the `endJob` that follows.
void AssetBundleDownload::report(const DownloadResultDataNew& result) {
    log::guarded("handling a content package", [&] { downloadResultEvent(result); });
}

void AssetBundleDownload::endJob() {
    if (--running_jobs == 0) DownloadResultCompletedEvent();
}

void AssetBundleDownload::removeFromMemory() {
    // The map is emptied before the first package is unloaded.
    for (const auto& [id, package] : std::exchange(assetsCache, {})) package->unload(true);
}

// Looks only for the file; damage shows when `openCached` loads it.
bool AssetBundleDownload::checkIfLocal(const AssetBundleClass& package) {
    const auto file = package.cacheFile();
    return file && files::exists(*file);
}

bool AssetBundleDownload::deleteLocalData(AssetBundleClass& package) {
    std::error_code failure;
    // Removing a file that does not exist sets no error, so that counts as success.
    if (const auto file = package.cacheFile()) std::filesystem::remove(*file, failure);
    if (!failure && !package.isBuiltIn()) package.downloadState = DownloadState::not_downloaded;
    return !failure;
}

}  // namespace velmora
