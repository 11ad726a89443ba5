/*
 * Turns package ids into the model templates that a train is assembled from, one package after
 * another. A built-in package is read at once, while a cached one goes through the shared loader,
 * whose answer comes back by event.
 */
#include "driving/traffic/train_models.h"

#include <memory>
#include <optional>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/packages/asset_bundle_class.h"
#include "core/packages/asset_bundle_download.h"
#include "platform/assets/resources.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

Routine loadTemplate(int package_id, Ref<Object>* top) {
    const Ref<AssetBundleClass> package =
        MainController::allAssetManager->GetAssetFromID(package_id);
    // Leaves `top` untouched, so the caller's empty reference tells it that there is no template.
    if (!package || !package->isPresent()) co_return;
    if (package->isBuiltIn()) {
        *top = resources::load(package->local_link);
        co_return;
    }

    // The loader outlives the scene, and so may its handler outlive this routine.
    const auto delivered = std::make_shared<std::optional<Ref<Object>>>();
    AssetBundleDownload& loader = *MainController::assetBundleDownload;
    // The handler is added before the load starts, so even an immediate answer is caught. The
    // event is shared, hence the test of the id. The optional tells "no answer yet" from an answer
    // without an asset, which also ends the wait.
    loader.downloadResultEvent.add(package.get(), [=](const DownloadResultDataNew& result) {
        if (result.id == package_id) *delivered = result.asset;
    });
    loader.loadFromLocal(package, BundleType::Manual);
    while (!delivered->has_value()) co_await nextFrame();
    loader.downloadResultEvent.remove(package.get());
    *top = **delivered;
}

}  // namespace

Routine loadTrainModels(TrainPackages packages, TrainModels* models) {
    *models = {};
    Ref<Object> engine;
    co_await loadTemplate(packages.engine_id, &engine);
    if (engine) {
        models->engine_model = engine->findChild("EngineModel");
        models->engine_power = engine->findChild("EnginePower");
    }
    Ref<Object> coaches;
    co_await loadTemplate(packages.coach_id, &coaches);
    if (coaches) models->coach_model = coaches->findChild("Coach");
    if (packages.payload_id > 0) co_await loadTemplate(packages.payload_id, &models->payload);
}

}  // namespace velmora
