#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

class AssetBundleClass;
class AudioSource;
class Button;
class Image;
class Permit;
class PermitButtonData;
class PermitScreenController;
class Text;

/// The marks of a square and of a dependency button.
enum class PermitMark { locked, available, toDownload, owned, dependencyOwned, dependencyMissing };
void showMark(Image& mark, PermitMark kind);

/// One requirement of the detail panel, with its tick.
struct PermitCardInfo {
    Ref<Object> row;
    Ref<Text> value;
    Ref<Image> tick;
};

/// The action button of the detail panel.
struct PermitAction {
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> name;
    Ref<Text> value;
};

/// The detail panel of the permit shop, for one visit to the menu scene. For the permit selected
/// it shows the picture, the requirements, the permits that it waits for and one action: unlock,
/// watch an advert, download its content or delete it. While a download runs it shows progress.
class PermitSquareController : public Component {
public:
    Ref<PermitScreenController> cpsController;
    Ref<Object> content;
    Ref<Image> permitImage;
    Ref<Text> permitName;
    Ref<Object> sequenceCard;
    Ref<Text> sequenceCategory;
    Ref<AudioSource> unlockSound;
    PermitCardInfo driver_Level;
    PermitCardInfo gemRequired;
    Ref<Object> freebie;
    Ref<Text> freebieValue;
    Ref<Object> dependencyBlock;
    Ref<Object> contentAreaDependency;
    PermitAction next;

    Ref<Object> stateDownloading;
    Ref<Image> downloadProgressBar;
    Ref<Text> downloadPercent;
    Ref<Text> downloadSize;
    Ref<Text> downloadassetCount;

    /// Rebuilds the panel for the shop's current permit.
    void RefreshPermitSquare();
    void arrangeDependencyPermits();

private:
    void Awake() override;
    void OnDestroy() override;
    void showOwned(Ref<Permit> permit);
    void offerDownload(Ref<Permit> permit);
    void offerPurchase(Ref<Permit> permit);
    void CheckStatus(const Permit& permit);
    void setAction(const char* symbol, const char* key, const std::string& value,
                   std::function<void()> on_press);
    void purchaseFunc(Ref<Permit> permit);
    void download();
    void DeleteAsset(Ref<Permit> permit);
    void PurchaseCompleted();
    Routine subscribe();
    Routine downloadStatus();
    std::string downloadAssetsName(const AssetBundleClass& package) const;
};

}  // namespace velmora
