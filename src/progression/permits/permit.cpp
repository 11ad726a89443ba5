/*
 * Answers questions about a permit by looking up its content packages or its station in the
 * catalogue: whether the content is at hand, and which picture stands for it. Nothing is cached,
 * so each call sees the catalogue as it is then.
 */
#include "progression/permits/permit.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "platform/assets/component_type.h"

namespace velmora {

VELMORA_COMPONENT(LocationPermit);
VELMORA_COMPONENT(LocoPermit);
VELMORA_COMPONENT(DrivingPermit);
VELMORA_COMPONENT(FeaturePermit);
VELMORA_COMPONENT(CameraPermit);
VELMORA_COMPONENT(PayloadPermit);

bool Permit::getAssetsBundleAvailablility() const {
    bool available = false;
    // An empty list leaves the result false, and the first known package that is not present
    // settles it as false.
    for (const int id : assetBundleId) {
        const Ref<AssetBundleClass> package = MainController::allAssetManager->GetAssetFromID(id);
        if (package && !package->isPresent()) return false;
        available = static_cast<bool>(package);
    }
    return available;
}

bool Permit::getBundleAvailablility() const {
    // The test for an empty list is needed because `all_of` is true for one. An id that the
    // catalogue does not know also gives false.
    return !assetBundleId.empty() && std::ranges::all_of(assetBundleId, [](int id) {
        const Ref<AssetBundleClass> package = MainController::allAssetManager->GetAssetFromID(id);
        return package && package->isBuiltIn();
    });
}

std::string Permit::title() const {
    return LocalizationManager::GetLocalizedValue(name());
}

Sprite Permit::picture() const {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    // A location is pictured by its station or its icon; its packages are not tried.
    if (const auto* location = dynamic_cast<const LocationPermit*>(this)) {
        const Ref<CityClass> station = catalogue.GetCityClassFromID(location->cityId);
        if (station && station->cityThumbImage.picture) return station->cityThumbImage;
        return icon;
    }
    // The order of the ids matters: the first package with a picture wins, and those without one
    // are passed over.
    for (const int id : assetBundleId) {
        const Ref<AssetBundleClass> package = catalogue.GetAssetFromID(id);
        if (package && package->ThumbnailImage.picture) return package->ThumbnailImage;
    }
    return icon;
}

}  // namespace velmora
