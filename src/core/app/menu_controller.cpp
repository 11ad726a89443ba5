/*
 * Runs the second start-up stage while no player details exist, then has package memory released,
 * and raises `ready` last for the screens.
 */
#include "core/app/menu_controller.h"

#include "core/app/main_controller.h"
#include "core/packages/asset_bundle_download.h"
#include "services/feature_manager.h"

namespace velmora {

void MenuController::Start() {
    if (!MainController::playerDetails) {
        FeatureManager::reportingErrors([] { MainController::instance->SecondStart(); });
    }
    MainController::assetBundleDownload->removeFromMemory();
    ready();
}

}  // namespace velmora
