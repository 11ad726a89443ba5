/*
 * Shows the selected permit in the detail panel and offers the action that suits it: unlock, watch
 * an advert, download or delete. RefreshPermitSquare is the centre: it reads the shop's
 * `currentPermit`, hides the changeable parts and lets the permit's state decide what appears
 * again. Events from the installer and the permit controller lead back to it, so the panel follows
 * changes made elsewhere. The action goes through one shared button, whose handler is replaced at
 * each offer. A download uses the installer's `assetList`, filled when the offer is made and read
 * when it is taken.
 */
#include "progression/permits/shop/permit_square_controller.h"

#include <cmath>

#include <fmt/core.h>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/localization/measures.h"
#include "core/packages/asset_bundle_download.h"
#include "core/packages/asset_installer.h"
#include "core/packages/download_instance.h"
#include "menus/frame/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "progression/permits/shop/permit_shop_layout.h"
#include "services/ad_script.h"
#include "services/google_play_service.h"
#include "theme/theme.h"

namespace velmora {
namespace {

struct MarkLook {
    const char* symbol;
    Color color;
};

/// By `PermitMark`.
constexpr std::array<MarkLook, 6> kMarks{{{"lock", theme::kRed},
                                          {"lock_open", theme::kGreen},
                                          {"download_for_offline", theme::kAmber},
                                          {"check_circle", theme::kAmber},
                                          {"check_circle", theme::kGreen},
                                          {"lock", theme::kRed}}};

AssetInstaller& installer() {
    return *MainController::assetInstaller;
}

const PlayerData& profile() {
    return MainController::playerdata;
}

// Ids that the catalogue does not know are left out, so the sizes shown and the deletions cover
// only packages that it holds.
std::vector<Ref<AssetBundleClass>> packagesOf(const Permit& permit) {
    std::vector<Ref<AssetBundleClass>> found;
    for (const int id : permit.assetBundleId) {
        if (const auto package = MainController::allAssetManager->GetAssetFromID(id)) {
            found.push_back(package);
        }
    }
    return found;
}

bool shopShowing() {
    return menuFrame()._currentScreenNames == ScreenNames::permit;
}

/// To a tenth, in the language's words and marks.
std::string megabytes(float size) {
    // Scaling comes before rounding: 12.34 becomes 123.4, then 123, then 12.3.
    constexpr float kTenths = 10;
    return localisedFormat("ZRL_Megabytes",
                           measures::decimal(std::round(size * kTenths) / kTenths));
}

void tellPlayer(const char* key) {
    if (MainController::googlePlayService) MainController::googlePlayService->MessageToast(key);
}

void showTick(const PermitCardInfo& info, bool met) {
    info.tick->sprite = met ? "check_circle" : "cancel";
    info.tick->color = met ? theme::kGreen : theme::kRed;
}

/// The permit and everything that it waits for, depth first, leaving out what is owned, with the
/// permit itself always first.
std::vector<Ref<Permit>> CheckTotalDependency(Ref<Permit> permit) {
    std::vector<Ref<Permit>> total{permit};
    for (const Ref<Permit>& needed : permit->dependency) {
        // With A waiting for B and C, and both of those for D, the result is A, B, D, C: D comes
        // in with B and is skipped when C brings it again.
        for (const Ref<Permit>& missing : PermitController::CheckDependency(needed)) {
            if (std::ranges::count(total, missing) == 0) total.push_back(missing);
        }
    }
    return total;
}

}  // namespace

void showMark(Image& mark, PermitMark kind) {
    const MarkLook& look = kMarks.at(static_cast<std::size_t>(kind));
    mark.sprite = look.symbol;
    mark.color = look.color;
}

void PermitSquareController::Awake() {
    // Other downloads, such as a career scenario's, are none of the panel's business.
    installer().packageStarted.add(this, [this] {
        // Started for each package, since a routine ends as soon as the installer moves on from
        // its package.
        if (shopShowing()) startRoutine(downloadStatus());
    });
    installer().installEnded.add(this, [this] {
        if (shopShowing()) RefreshPermitSquare();
    });
    startRoutine(subscribe());
}

/// The permits are made at the first visit to the menu, after the screens.
Routine PermitSquareController::subscribe() {
    while (!MainController::permitController) co_await nextFrame();
    PermitController& permits = *MainController::permitController;
    permits.purchaseCompleted.add(this, &PermitSquareController::PurchaseCompleted);
    // So that an advert's reward shows at once.
    permits.stateChanged.add(this, [this] {
        if (shopShowing()) RefreshPermitSquare();
    });
}

void PermitSquareController::OnDestroy() {
    if (MainController::permitController)
        MainController::permitController->purchaseCompleted.remove(this);
}

void PermitSquareController::RefreshPermitSquare() {
    if (AdScript::instance) {
        // Drops the permit that an advert was last offered for; offerPurchase sets the id again if
        // the new selection is to have one.
        AdScript::instance->permitId = 0;
        AdScript::instance->LoadRewardsAds();
    }
    const Ref<Permit> permit = cpsController->currentPermit;
    content->setActive(static_cast<bool>(permit));
    if (!permit) return;

    permitImage->sprite = permit->picture();
    permitName->text = permit->title();
    driver_Level.value->text = std::to_string(permit->minimumDriverLevel);
    showTick(driver_Level, profile().driverLevel >= permit->minimumDriverLevel);
    // What it takes means nothing once it is owned, nor where it takes no level.
    driver_Level.row->setActive(permit->state != PermitState::purchased &&
                                permit->minimumDriverLevel > 0);

    // All four are hidden before the state is looked at, so nothing of the permit shown before
    // remains and each branch need only show its own parts.
    for (const Ref<Object>& part :
         {Ref<Object>(next.button->object()), stateDownloading, sequenceCard, freebie}) {
        part->setActive(false);
    }
    switch (permit->state) {
        case PermitState::purchased: showOwned(permit); break;
        case PermitState::dependent:
        case PermitState::unlocked: offerPurchase(permit); break;
        case PermitState::none: break;
    }
    CheckStatus(*permit);
    cpsController->PermitStatus();
}

void PermitSquareController::showOwned(Ref<Permit> permit) {
    sequenceCategory->text = LocalizationManager::GetLocalizedValue(nameOf(permit->permitCategory));
    sequenceCard->setActive(true);
    if (permit->assetBundleId.empty() || permit->getBundleAvailablility()) return;
    if (!permit->getAssetsBundleAvailablility()) return offerDownload(permit);

    float cached = 0;
    for (const Ref<AssetBundleClass>& package : packagesOf(*permit)) {
        if (AssetBundleDownload::checkIfLocal(*package)) cached += package->file_size;
    }
    setAction("delete", "Delete", megabytes(cached), [this, permit] { DeleteAsset(permit); });
}

void PermitSquareController::offerDownload(Ref<Permit> permit) {
    // Emptied first, so that the queue holds just this permit's missing packages. Of two packages
    // of 40 and 25 megabytes with the first present, only the second is queued and 25 is shown.
    installer().assetList.clear();
    float missing = 0;
    for (const Ref<AssetBundleClass>& package : packagesOf(*permit)) {
        if (package->isPresent()) continue;
        installer().assetList.push_back(package);
        missing += package->file_size;
    }
    setAction("download", "Download", megabytes(missing), [this] { download(); });
}

void PermitSquareController::offerPurchase(Ref<Permit> permit) {
    const bool reached = profile().driverLevel >= permit->minimumDriverLevel;
    const auto showFreebie = [&] {
        freebieValue->text = std::to_string(permit->minimumDriverLevel);
        freebie->setActive(true);
    };
    // A permit costing 30 gems at level 5 is offered for purchase to a level 6 player with 50
    // gems. With 20 gems the next branch offers an advert if the profile allows it, and a disabled
    // button if not. At a price of 0 the panel just names the level at which it is free, except
    // that a `Location` or `Loco` permit still out of reach takes the advert branch too.
    if (PermitController::PermitDependency(permit) && profile().availableGems >= permit->gems &&
        reached) {
        if (permit->gems == 0) return showFreebie();
        setAction("diamond", "Unlock", measures::count(permit->gems, "ZRL_GemCount"),
                  [this, permit] { purchaseFunc(permit); });
    } else if (permit->permitCategory == PermitCategory::Location ||
               permit->permitCategory == PermitCategory::Loco || permit->gems > 0) {
        if (profile().isRewardAds && AdScript::instance) {
            AdScript::instance->permitId = permit->permitId;
            AdScript::instance->LoadRewardsAds();
            setAction("smart_display", "Watch Ad to unlock", "",
                      [] { AdScript::instance->ShowRewardsAds(); });
        } else {
            setAction("lock", "Unlock", "", {});
        }
    } else {
        return showFreebie();
    }
    if (permit->permitCategory == PermitCategory::Location &&
        CheckTotalDependency(permit).size() > 1) {
        // Overrides the action set above, its handler included, when a `Location` permit still
        // waits for others. The red must come last, since setAction paints the button green.
        setAction("lock", "Locked", "", {});
        next.button->object().component<Image>()->color = theme::kRed;
    }
}

// Takes over the shared button completely: the old handlers go first, or a press would act on the
// permit shown before as well. An empty `on_press` leaves the button visible but not to be
// pressed.
void PermitSquareController::setAction(const char* symbol, const char* key,
                                       const std::string& value, std::function<void()> on_press) {
    Button& button = *next.button;
    button.object().setActive(true);
    button.object().component<Image>()->color = theme::kGreen;
    // Tested before the move below, after which the content of `on_press` can no longer be relied
    // on.
    button.interactable = static_cast<bool>(on_press);
    button.onClick.clear();
    if (on_press) button.onClick.add(this, std::move(on_press));
    next.icon->sprite = symbol;
    next.name->text = LocalizationManager::GetLocalizedValue(key);
    next.value->object().setActive(!value.empty());
    next.value->text = "· " + value;
}

// The tick looks at the price alone, as the driver level has a row of its own. The row is hidden
// for a permit without a gem price.
void PermitSquareController::CheckStatus(const Permit& permit) {
    gemRequired.row->setActive(permit.gems > 0 && permit.state != PermitState::purchased);
    gemRequired.value->text = std::to_string(permit.gems);
    showTick(gemRequired, permit.gems > 0 &&
                              PermitController::PurchasePossibility(cpsController->currentPermit));
}

void PermitSquareController::arrangeDependencyPermits() {
    theme::clear(*contentAreaDependency);
    const Ref<Permit> permit = cpsController->currentPermit;
    std::vector<Ref<Permit>> needed =
        permit ? CheckTotalDependency(permit) : std::vector<Ref<Permit>>{};
    if (!needed.empty()) needed.erase(needed.begin());
    dependencyBlock->setActive(!needed.empty());
    for (const Ref<Permit>& dependency : needed) {
        PermitButtonData& entry = buildDependencyButton(*contentAreaDependency, *dependency);
        // Each button goes to the front, which turns the order round: if A waits for B and B for
        // C, the list reads C, B, and so begins with the one to unlock first.
        entry.object().setSiblingIndex(0);
        showMark(*entry.status,
                 dependency->owned() ? PermitMark::dependencyOwned : PermitMark::dependencyMissing);
        entry.button->onClick.add(this, [this, dependency] {
            cpsController->Redirect(dependency->permitCategory, dependency->permitId);
        });
    }
}

void PermitSquareController::purchaseFunc(Ref<Permit> permit) {
    const bool reached = profile().driverLevel >= permit->minimumDriverLevel;
    const bool affordable = PermitController::PurchasePossibility(permit);
    // Checked again at the press. When the purchase is refused although it can be paid for, the
    // level is the reason named first; if that is reached, only the needed permits can be what is
    // missing.
    if (reached && affordable && PermitController::PermitDependency(permit)) {
        MainController::AnalyticsScreen("Gems", permit->name());
        MainController::permitController->PurchasePermit(permit);
    } else if (affordable) {
        tellPlayer(reached ? "Unlock all required permits first."
                           : "You do not have required driver level.");
    } else {
        tellPlayer(permit->gems > 0 ? "You do not have enough gems."
                                    : "You do not have enough coins.");
    }
}

void PermitSquareController::PurchaseCompleted() {
    if (!PermitScreenController::ispermit) return;
    // The grid is not laid out again by a purchase, so the stored index still points at the square
    // that was selected.
    cpsController->PermitButtonClicked(cpsController->storedIndex());
    // The card that it plays from shows once the permit is owned.
    if (!unlockSound->isPlaying()) unlockSound->play();
}

void PermitSquareController::download() {
    AssetInstaller& queue = installer();
    // A press does nothing while a download is under way or with nothing queued, which also keeps
    // `back` below from being called on an empty list.
    if (queue.downloadstate != AssetDownloadState::Not_downloading || queue.assetList.empty()) {
        return;
    }
    next.button->object().setActive(false);
    stateDownloading->setActive(true);
    downloadProgressBar->fill_amount = 0;
    downloadPercent->text = "0%";
    downloadSize->text = "";
    downloadassetCount->text = downloadAssetsName(*queue.assetList.back());
    queue.Install_Asset();
}

// Follows one package and ends when the installer stops or takes up another, whose start brings a
// routine of its own. At 40 percent of 50 megabytes the bar is filled to 0.4 and the text reads
// 20.00 MB / 50.00 MB.
Routine PermitSquareController::downloadStatus() {
    const Ref<AssetBundleClass> package = installer().assets;
    downloadassetCount->text = downloadAssetsName(*package);
    while (installer().downloadstate == AssetDownloadState::Downloading &&
           installer().assets == package) {
        const float percent = DownloadInstance::percentage;
        downloadProgressBar->fill_amount = percent / 100;
        downloadPercent->text = fmt::format("{}%", static_cast<int>(percent));
        downloadSize->text = fmt::format("{:.2f} MB / {:.2f} MB",
                                         percent / 100 * package->file_size, package->file_size);
        co_await nextFrame();
    }
}

std::string PermitSquareController::downloadAssetsName(const AssetBundleClass& package) const {
    if (package.assetType == AssetBundleType::route) return package.name();
    // Packages other than routes go by their permit's title, or by their own name when no permit
    // has the id.
    const Ref<Permit> permit = MainController::permitController->GetPermit(package.PermitId);
    return permit ? permit->title() : package.name();
}

void PermitSquareController::DeleteAsset(Ref<Permit> permit) {
    for (const Ref<AssetBundleClass>& package : packagesOf(*permit)) {
        AllAssetManager::deleteIndividualAssets(*package);
    }
    // The permit stays owned, so once its packages are gone the refresh can offer them for
    // download again.
    RefreshPermitSquare();
}

}  // namespace velmora
