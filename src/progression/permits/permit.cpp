#include "progression/permits/permit.h"

#include <algorithm>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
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
    for (const int id : assetBundleId) {
        const Ref<AssetBundleClass> package = MainController::allAssetManager->GetAssetFromID(id);
        if (package && !package->isPresent()) return false;
        available = static_cast<bool>(package);
    }
    return available;
}

bool Permit::getBundleAvailablility() const {
    return !assetBundleId.empty() && std::ranges::all_of(assetBundleId, [](int id) {
        const Ref<AssetBundleClass> package = MainController::allAssetManager->GetAssetFromID(id);
        return package && package->isBuiltIn();
    });
}

}  // namespace velmora
