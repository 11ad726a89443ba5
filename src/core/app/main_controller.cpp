/*
 * Brings up the registry in two stages and then polls in each frame for what belongs to no single
 * screen. The first stage, at waking, publishes the instance, keeps its object across scenes and
 * applies the stored picture quality. The second is called by the menu while no player details
 * exist; it loads the profile and reads the catalogue, which therefore has to be loaded and
 * published before. What both stages make goes into static members, where other code finds it.
 */
#include "core/app/main_controller.h"

#include "core/app/menu_instantiator.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/catalogue/content_records.h"
#include "core/packages/asset_installer.h"
#include "core/packages/legacy/download_list.h"
#include "core/packages/legacy/wrapper_class.h"
#include "core/profile/player_details.h"
#include "core/saves/save_notice.h"
#include "platform/assets/resources.h"
#include "platform/graphics/quality.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/storage/save_problems.h"
#include "platform/storage/settings.h"
#include "presentation/showcase/showcase_stage.h"
#include "progression/permits/permit_controller.h"
#include "services/ad_script.h"
#include "services/game_service.h"
#include "services/google_play_service.h"
#include "services/popup.h"
#include "theme/overlay.h"

namespace velmora {
namespace {

constexpr int kDebugLevel = 100;
constexpr int kDebugBalance = 10'000;

}  // namespace

void MainController::AnalyticsScreen(const std::string& event, const std::string& key) {
    analytics()->send({event, {{key, std::nullopt}}});
}

void MainController::AnalyticsMultiScreen(const std::string& event, const std::string& key,
                                          const std::string& value) {
    analytics()->send({event, {{key, value}}});
}

void MainController::Awake() {
    instance = this;
    object().keepAcrossScenes();
    assetInstaller = object().addChild("AssetInstaller").add<AssetInstaller>();
    // The chosen picture quality holds from the start, not only once its settings page is opened.
    if (OptionsData::DeSerializeOptionData() && !optionData.graphicsData.empty()) {
        // Reached only when the options could be read and hold graphics data; otherwise the
        // quality level is left as it is.
        quality::setLevel(optionData.qualityLevel());
    }
}

void MainController::SecondStart() {
    // First of all, as much of what follows saves the profile.
    PlayerData::DeSerializedPlayerData();
    // The menu tests this reference to decide whether the second stage is still to be run, so
    // setting it makes later visits skip this method.
    playerDetails = object().addChild("PlayerDetails").add<PlayerDetails>();
    googlePlayService = object().addChild("GooglePlayService").add<GooglePlayService>();
    object().addChild("GameService").add<GameService>();
    AdScriptInit();
    routeInfo = allAssetManager->routeMap();
    engineInfo = allAssetManager->info(AssetBundleType::engine).component<EngineInfo>();

    permitController =
        resources::instantiate(catalogue_paths::kPermits, object()).component<PermitController>();
    // The boot settles this flag before it opens the menu scene, so its value is final by now.
    permitController->InitializeData(MenuInstantiator::isVersionChanged);
}

void MainController::AdScriptInit() {
    // Without an advert network the flag stays set, so a later call can still make the object.
    if (!AdScript::adscriptInit || !adverts()) return;
    AdScript::adscriptInit = false;
    Object& made = Object::create("AdObject");
    // Needed here because this object is not made under the registry, unlike the services above.
    made.keepAcrossScenes();
    made.add<AdScript>();
}

void MainController::Update() {
    // Over any scene, the overlay that shows on top closes first.
    Overlay::tookBack();
    if (const auto problem = save_problems::untold()) showPopup(saveNotice(*problem));
    if (!settings().debugKeys) return;
    using input::Key;
    if (input::keyPressed(Key::F6)) DownloadList::toggle();
    if (input::keyPressed(Key::F7)) WrapperClass::toggle();
    if (input::keyPressed(Key::F8) && scenes::current() == kMenuScene) ShowcaseStage::open();
    // The rest belongs to the B key, which sets the level to 100 and both balances to 10,000. The
    // player details are told only if they exist, as they are absent until `SecondStart` has run.
    if (!input::keyPressed(Key::B)) return;
    playerdata.driverLevel = kDebugLevel;
    playerdata.availableCredits = kDebugBalance;
    playerdata.availableGems = kDebugBalance;
    if (playerDetails) playerDetails->profileChanged();
}

}  // namespace velmora
