/*
 * Shows a card for each package still to be downloaded and fetches them in card order. assetsList
 * and btns share one index, and startingDownload holds the index in progress. downloadFrom hands a
 * package to the loader, the loader's event leads to finished, and finished calls downloadFrom for
 * the next card until one fails or none is left. Meanwhile showProgress redraws the current card
 * once a frame from the percentage that all downloads share.
 */
#include "core/packages/legacy/download_list.h"

#include <fmt/format.h>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_bundle_download.h"
#include "core/packages/download_instance.h"
#include "platform/base/enum_names.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/type/letter_case.h"

namespace velmora {
namespace {

constexpr float kWhole = 100;

// Null while the queue is closed; toggle relies on it to keep a single queue open.
Ref<DownloadList> open_list;

std::string nameOf(const AssetBundleClass& package) {
    if (const auto engine = package.object().component<EngineClass>())
        return toUpperCase(engine->nameValue);
    return package.name();
}

std::string megabytes(float value) {
    return fmt::format("{:.2f}", value);
}

}  // namespace

void DownloadList::toggle() {
    if (!open_list) {
        open_list = buildDownloadList();
        open_list->DrawScreen();
    } else if (open_list->startingDownload < 0) {
        destroy(open_list->object());
        open_list = nullptr;
    }
}

void DownloadList::Awake() {
    download->onClick.add(this, [this] { downloadFrom(0); });
    close->onClick.add(this, [] { toggle(); });
    // The loader reports every user's results here, so the id has to match the card in progress.
    MainController::assetBundleDownload->downloadResultEvent.add(
        this, [this](const DownloadResultDataNew& result) {
            if (startingDownload < 0) return;
            const auto card = static_cast<std::size_t>(startingDownload);
            if (result.id == assetsList.at(card)->id) finished(startingDownload, result.success);
        });
}

void DownloadList::DrawScreen() {
    assetsList.clear();
    // The order of the kinds is the order of the cards, and so of the downloads: engines first,
    // then routes, coaches and payloads.
    for (const AssetBundleType kind : {AssetBundleType::engine, AssetBundleType::route,
                                       AssetBundleType::coach, AssetBundleType::payLoad}) {
        for (const auto& package :
             MainController::allAssetManager->info(kind).componentsInTree<AssetBundleClass>()) {
            if (package->downloadState == DownloadState::not_downloaded)
                assetsList.push_back(package);
        }
    }
    for (const Ref<AssetBundleClass>& package : assetsList) {
        DownloadCard card = addDownloadCard(downloadListParent);
        card.name->text = nameOf(*package);
        card.size->text = megabytes(package->file_size) + "MB";
        card.thumbnail->sprite = package->ThumbnailImage;
        card.category->text = toUpperCase(nameOf(package->assetType));
        card.status->text = "FREE";
        // A package of 12.5 starts out as "0 MB/12.50 MB".
        card.progress->text = "0 MB/" + megabytes(package->file_size) + " MB";
        card.progressBar->setActive(false);
        btns.push_back(card);
    }
}

void DownloadList::downloadFrom(int card) {
    // Reached after the last card, and at once when the list is empty; either way the button comes
    // back.
    if (card >= static_cast<int>(assetsList.size())) {
        startingDownload = -1;
        download->object().setActive(true);
        return;
    }
    // Set before the loader is called, because both the event handler and showProgress compare
    // against it.
    startingDownload = card;
    download->object().setActive(false);
    // The last download may have left this at 100, which would end showProgress on its first
    // check.
    DownloadInstance::percentage = 0;
    btns.at(static_cast<std::size_t>(card)).progressBar->setActive(true);
    MainController::assetBundleDownload->downloadAsset(
        assetsList.at(static_cast<std::size_t>(card)), BundleType::Temporary);
    startRoutine(showProgress(card));
}

Routine DownloadList::showProgress(int card) {
    // This reference is held across frames, so btns must not grow while a download runs.
    const DownloadCard& shown = btns.at(static_cast<std::size_t>(card));
    const float size = assetsList.at(static_cast<std::size_t>(card))->file_size;
    // Ends at 100, after a failure (startingDownload is -1), or once the next card has begun. At
    // 40 percent of 12.5 MB the card reads "40%" and "5.00 MB /12.50 MB", with the bar filled to
    // 0.4.
    while (startingDownload == card && DownloadInstance::percentage < kWhole) {
        const float share = DownloadInstance::percentage / kWhole;
        shown.status->text = fmt::format("{:.0f}%", DownloadInstance::percentage);
        shown.progress->text = megabytes(size * share) + " MB /" + megabytes(size) + " MB";
        shown.progressFill->fill_amount = share;
        co_await nextFrame();
    }
}

void DownloadList::finished(int card, bool success) {
    const DownloadCard& shown = btns.at(static_cast<std::size_t>(card));
    shown.progressBar->setActive(false);
    // A failure stops the whole queue: the cards after this one are not tried.
    if (!success) {
        shown.status->text = "FREE";
        startingDownload = -1;
        download->object().setActive(true);
        return;
    }
    AssetBundleClass& package = *assetsList.at(static_cast<std::size_t>(card));
    package.downloadState = DownloadState::fully_downloaded;
    shown.status->text = "INSTALLED";
    shown.progress->text =
        megabytes(package.file_size) + " MB /" + megabytes(package.file_size) + " MB";
    downloadFrom(card + 1);
}

}  // namespace velmora
