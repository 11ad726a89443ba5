/*
 * Runs the whole boot as one coroutine: panel, language, services, catalogue, version check, menu.
 * The panel is created first but stays hidden while the player is asked for a language; after that
 * it shows a status for each stage. The frames waited in between let a new status appear before
 * the next work begins. The canvas and the services are placed under the registry's object, so
 * they outlive this component.
 */
#include "core/app/menu_instantiator.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/localization/localization_manager.h"
#include "core/packages/asset_bundle_download.h"
#include "driving/game.h"
#include "menus/settings/language_selection.h"
#include "platform/assets/resources.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/feature_manager.h"
#include "services/popup.h"

namespace velmora {
namespace {

constexpr auto kLanguageChosenKey = "firstTime";
constexpr auto kVersionKey = "gameversion";
constexpr auto kAssetsDeleted =
    "Some of your downloaded assets are incompatible with this latest version. They have been "
    "deleted.";

AllAssetManager& createServices(Object& registry) {
    MainController::assetBundleDownload =
        registry.addChild("assetBundleDownload").add<AssetBundleDownload>();
    Game::gameData = registry.addChild("GameData").add<GameData>();
    MainController::GameInfoAssetBundle =
        resources::instantiate(catalogue_paths::kRootDescriptor, registry)
            .component<AssetBundleClass>();

    auto& catalogue = registry.addChild("AllAssetManager").add<AllAssetManager>();
    for (const std::string& server : settings().contentServers) {
        // Adds a slash only where the setting lacks one, so both spellings of a server give the
        // same link.
        catalogue.serverLinks.push_back(server + (server.ends_with('/') ? "" : "/") +
                                        std::string(catalogue_paths::kServerFolder));
    }
    return catalogue;
}

}  // namespace

void MenuInstantiator::Start() {
    startRoutine(boot());
}

Routine MenuInstantiator::boot() {
    FeatureManager::reportingErrors([this] { createLoadingPanel(); });
    LocalizationManager::instance->loadChosenLanguage();
    if (!preferences::has(kLanguageChosenKey)) co_await askForLanguage();

    DynamicLoad& panel = *MainController::dynamicLoad;
    panel.Initialize();
    panel.showStatus("ZRL_Init");
    co_await nextFrame();
    panel.showStatus("ZRL_Setup");
    co_await nextFrame();

    AllAssetManager& catalogue = createServices(MainController::instance->object());
    panel.showStatus("ZRL_AssignVer");
    // The current version is the default, so a first run with nothing stored counts as up to date:
    // 66 < 66 is false, while a stored 65 marks a change.
    const int stored_version = preferences::getInt(kVersionKey, kContentVersion);
    isVersionChanged = stored_version < kContentVersion;
    co_await catalogue.loadInfos();
    // Published only after loading, so code that finds the catalogue here also finds its infos
    // filled.
    MainController::allAssetManager = catalogue;

    panel.showStatus("ZRL_HandlingAsset");
    if (isVersionChanged) {
        // The infos loaded above name the packages to delete, and may themselves have come from
        // the old cache. Hence the first load has to precede the deletion, and a second one has to
        // follow it.
        catalogue.deleteAllAssets();
        co_await catalogue.loadInfos();
        showPopup(kAssetsDeleted);
    }
    // Written after the deletion, so a boot cut short before this point repeats it next time. The
    // maximum keeps the number from falling: a stored 70 stays 70.
    preferences::setInt(kVersionKey, std::max(stored_version, kContentVersion));
    panel.showStatus("ZRL_Loading");
    co_await nextFrame();
    panel.OpenScene(kMenuScene);
}

Routine MenuInstantiator::askForLanguage() {
    language->Initiate();
    while (language->awaitingResponse) co_await nextFrame();
    destroy(language->object());
    // Stored only after the answer, so a player who quits at the question is asked again.
    preferences::setInt(kLanguageChosenKey, 1);
}

void MenuInstantiator::createLoadingPanel() {
    // Until here the canvas belongs to the boot scene; under the registry it survives the change
    // to the menu, and the panel with it.
    mainCanvas->setParent(MainController::instance->object());
    Object& panel = resources::instantiate("LoadingPrefab", mainCanvas);
    panel.name = "loadingPrefab";
    MainController::dynamicLoad = panel.component<DynamicLoad>();
}

}  // namespace velmora
