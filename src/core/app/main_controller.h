#pragma once

#include "core/profile/player_history.h"
#include "core/saves/driver_data.h"
#include "core/saves/options_data.h"
#include "core/saves/player_data.h"
#include "core/trip/simulation_data.h"
#include "core/trip/trip_types.h"
#include "platform/scene/component.h"

namespace velmora {

class AllAssetManager;
class AssetBundleClass;
class AssetBundleDownload;
class AssetInstaller;
class DynamicLoad;
class EngineInfo;
class GooglePlayService;
class PermitController;
class PlayerDetails;
class Routeinfo;

/// The registry of the records and services that last for the whole run. Its object outlives
/// every scene, and the services' objects lie under it.
class MainController : public Component {
public:
    static inline Ref<MainController> instance;

    static inline OptionsData optionData;
    static inline DriverData driverData;
    static inline CareerSimulationData simulationData;
    /// The menu opens on the career screen instead of the main menu.
    static inline bool lastPlayedCareer = false;
    static inline TripResult endResult = TripResult::Quit;
    /// Trips started in this run.
    static inline int gameplayed = 0;

    // Made by the boot scene.
    static inline Ref<AssetInstaller> assetInstaller;
    static inline Ref<DynamicLoad> dynamicLoad;
    static inline Ref<AssetBundleDownload> assetBundleDownload;
    /// Describes the package of the catalogue's root.
    static inline Ref<AssetBundleClass> GameInfoAssetBundle;
    static inline Ref<AllAssetManager> allAssetManager;

    // Made or loaded at the first visit to the menu.
    static inline PlayerData playerdata;
    static inline PlayerHistory playerHistory;
    static inline Ref<PlayerDetails> playerDetails;
    static inline Ref<PermitController> permitController;
    static inline Ref<GooglePlayService> googlePlayService;
    static inline Ref<Routeinfo> routeInfo;
    static inline Ref<EngineInfo> engineInfo;

    /// Sends the analytics event `event` with one bare key.
    static void AnalyticsScreen(const std::string& event, const std::string& key);
    /// Sends the analytics event `event` with one key and its value.
    static void AnalyticsMultiScreen(const std::string& event, const std::string& key,
                                     const std::string& value);

    /// Loads the profile and makes the services that need it or the catalogue.
    void SecondStart();
    /// Makes the advert object, once in a run, when there is an advert network.
    void AdScriptInit();

private:
    void Awake() override;
    void Update() override;
};

}  // namespace velmora
