/*
 * Links the advert network's events to the banner, the interstitial and the rewarded videos. Start
 * registers the handlers and initialises the network, whose event then leads to a request for an
 * advert of each kind. A load request that finds the network not ready starts initialisation and
 * returns without queuing itself. Two flags carry state between events and calls: isbanner decides
 * whether a loaded banner stays visible, and isnterads whether an interstitial can be shown. A
 * reward becomes a career drive or a permit, depending on the menu screen, and the profile is then
 * saved.
 */
#include "services/ad_script.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/menu_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "menus/frame/ui_manager.h"
#include "platform/scene/object.h"
#include "platform/services/adverts.h"
#include "platform/services/device.h"
#include "platform/storage/settings.h"
#include "progression/permits/permit_controller.h"
#include "services/feature_manager.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

constexpr auto kNoInternet =
    "No internet connection. Make sure Wi-Fi or mobile data is turned on, then try again";
constexpr Vec2 kLargestBanner{320, 50};
/// The rewarded request carries no location.
constexpr double kNoPlace = 99999;

// Dereferences the network without a check, so it must exist by the time Start runs; OnDestroy
// tests for it first.
AdvertNetwork& sdk() {
    return *adverts();
}

bool online() {
    return device::internetReachable();
}

/// Errors of the banner calls open a report; those of the others, which may run often, only the
/// first of a run.
template <class Action>
void banner(Action action) {
    // Only exceptions derived from std::exception stop here; others would pass on to the caller.
    try {
        action();
    } catch (const std::exception& failure) {
        FeatureManager::SendEmail(failure.what());
    }
}

template <class Action>
void often(Action action) {
    try {
        action();
    } catch (const std::exception& failure) {
        FeatureManager::handleException(failure.what());
    }
}

// Counts a new game, sets both station indices back to the start and opens the drive scene. The
// trip may have no careerData, hence the test before its reward mark is cleared.
void startRewardedScenario() {
    GameData& trip = *Game::gameData;
    ++MainController::gameplayed;
    trip.ClearData();
    trip.currentStationIndex = trip.targetStationIndex = 0;
    AllAssetManager::GetNextCity(trip.starting_station);
    MainController::dynamicLoad->OpenScene(kDriveScene);
    if (trip.careerData) trip.careerData->isRewards = false;
}

// Makes the permit current and resets the profile's advert fields before ChangeState, so that
// listeners to the change already find the new values.
void unlockRewardedPermit(int permit_id) {
    PermitController::currentPermitID = permit_id;
    MainController::playerdata.isRewardAds = false;
    MainController::playerdata.rewardAdsCount = 0;
    // The shop hears of the change and shows the permit as owned at once.
    MainController::permitController->ChangeState(permit_id, PermitState::purchased);
    const Ref<Permit> permit = MainController::permitController->GetPermit(permit_id);
    // The permit can be missing for this id; the event is then reported with an empty name.
    MainController::AnalyticsMultiScreen("Permit", permit ? permit->name() : "", "WatchAds");
}

}  // namespace

std::string AdScript::moreGames() {
    return settings().links.moreGames;
}

// The unit ids have to be in place before Start, because Initialize passes them on. The
// one-element lists exist for loadPlugins, while the other calls use the plain strings.
void AdScript::Awake() {
    instance = this;
    const AdvertUnits& units = settings().advertUnits;
    bannerAdUnit = units.banner;
    interstitialAdUnit = units.interstitial;
    rewardedVideoAdUnit = units.rewarded;
    _bannerAdUnit = {bannerAdUnit};
    _interstitialAdUnit = {interstitialAdUnit};
    _rewardedVideoAdUnit = {rewardedVideoAdUnit};
}

void AdScript::Start() {
    // The handlers come first, so that an initialised event raised during Initialize is not lost.
    CallBack();
    Initialize();
}

void AdScript::OnDestroy() {
    if (!adverts()) return;
    // These events share one signature and can go through one loop; the three below differ. The
    // handlers were added with this object as their key and several capture it, so an event added
    // in CallBack must also be removed here, or it could call a destroyed object.
    for (Event<std::string>* event :
         {&sdk().sdkInitialisedEvent, &sdk().bannerLoadedEvent, &sdk().bannerFailedEvent,
          &sdk().interstitialLoadedEvent, &sdk().interstitialFailedEvent,
          &sdk().interstitialDismissedEvent, &sdk().rewardedVideoLoadedEvent,
          &sdk().rewardedVideoFailedEvent, &sdk().rewardedVideoFailedToPlayEvent,
          &sdk().rewardedVideoClosedEvent}) {
        event->remove(this);
    }
    sdk().rewardReceivedEvent.remove(this);
    sdk().consentDialogLoadedEvent.remove(this);
    sdk().consentDialogFailedEvent.remove(this);
}

void AdScript::CallBack() {
    AdvertNetwork& network = sdk();
    network.sdkInitialisedEvent.add(this, [this](const std::string&) { OnSdkInitializedEvent(); });
    network.bannerLoadedEvent.add(this, [this](const std::string&) { OnAdLoadedEvent(); });
    // Registered but empty: a failed banner is not requested again from here. The same goes for
    // the rewarded video handlers below.
    network.bannerFailedEvent.add(this, [](const std::string&) {});
    // These three handlers are what changes isnterads, so it follows the network's reports and not
    // the calls made here.
    network.interstitialLoadedEvent.add(this, [this](const std::string&) { isnterads = true; });
    network.interstitialFailedEvent.add(this, [this](const std::string&) { isnterads = false; });
    network.interstitialDismissedEvent.add(this, [this](const std::string&) { isnterads = false; });
    network.rewardedVideoLoadedEvent.add(this, [](const std::string&) {});
    network.rewardedVideoFailedEvent.add(this, [](const std::string&) {});
    network.rewardedVideoFailedToPlayEvent.add(this, [](const std::string&) {});
    network.rewardedVideoClosedEvent.add(this, [](const std::string&) {});
    // The reward's arguments are ignored; what the player gets depends on the screen and permitId.
    network.rewardReceivedEvent.add(this, [this](const std::string&, const std::string&, float) {
        HandleRewardBasedVideoRewarded();
    });
    // The dialog is loaded first and shown from its own event; if loading fails, nothing is shown.
    network.consentDialogLoadedEvent.add(this, [] { sdk().showConsentDialog(); });
    network.consentDialogFailedEvent.add(this, [] {});
}

void AdScript::Initialize() {
    sdk().initialise({.adUnit = bannerAdUnit,
                      .debugLog = true,
                      .mediatedNetworks = {"engine", "social", "colony", "mobile"}});
    sdk().loadPlugins(_bannerAdUnit, _interstitialAdUnit, _rewardedVideoAdUnit);
}

void AdScript::OnSdkInitializedEvent() {
    // The event alone is no proof of success: if the network still reports that it is not ready,
    // initialisation is started again and nothing is requested.
    if (!sdk().initialised()) return Initialize();
    if (sdk().consentRulesApply() == true && !sdk().mayCollectPersonalInformation()) LoadGDPR();
    LoadRewardsAds();
    RequestInterstitial();
    RequestBanner();
}

void AdScript::LoadGDPR() {
    sdk().loadConsentDialog();
}

// Fetches a banner ahead of need without setting isbanner, so OnAdLoadedEvent hides it on arrival
// unless a screen has asked for one.
void AdScript::RequestBanner() {
    banner([this] {
        if (!online()) return;
        if (!sdk().initialised()) return Initialize();
        sdk().requestBanner(bannerAdUnit, BannerPosition::BottomCentre, kLargestBanner);
    });
}

void AdScript::OnAdLoadedEvent() {
    if (!isbanner) bannerHide();
}

void AdScript::bannerShow() {
    banner([this] {
        if (!online()) return;
        if (!sdk().initialised()) return Initialize();
        // Set before the request, since the load event would otherwise hide the banner that was
        // just asked for.
        isbanner = true;
        sdk().requestBanner(bannerAdUnit, BannerPosition::BottomCentre, kLargestBanner);
        sdk().showBanner(bannerAdUnit, true);
    });
}

void AdScript::bannerHide() {
    banner([this] {
        if (!online() || !sdk().initialised()) return;
        RefreshBanner();
        sdk().showBanner(bannerAdUnit, false);
    });
}

void AdScript::RefreshBanner() {
    sdk().refreshBanner(bannerAdUnit, "", "");
}

void AdScript::RequestInterstitial() {
    often([this] {
        if (!online()) return;
        if (!sdk().initialised()) return Initialize();
        // A loaded interstitial is kept and not requested a second time.
        if (!isnterads) sdk().requestInterstitial(interstitialAdUnit, "", "");
    });
}

// Leaves isnterads alone; the dismissed event clears it once the advert has closed.
void AdScript::ShowInterstitial() {
    often([this] {
        if (online() && isnterads) sdk().showInterstitial(interstitialAdUnit);
    });
}

void AdScript::LoadRewardsAds() {
    often([this] {
        if (!online()) return;
        if (!sdk().initialised()) return Initialize();
        // Asks the network itself whether a video is ready, so this can be called repeatedly
        // without replacing a loaded one.
        if (!sdk().rewardedVideoLoaded(rewardedVideoAdUnit))
            sdk().requestRewardedVideo(rewardedVideoAdUnit, "", "", kNoPlace, kNoPlace, "");
    });
}

void AdScript::ShowRewardsAds() {
    often([this] {
        if (!online()) {
            if (MainController::googlePlayService)
                MainController::googlePlayService->MessageToast(kNoInternet);
            return;
        }
        // Online but with no video loaded, the call ends here without a message.
        if (sdk().initialised() && sdk().rewardedVideoLoaded(rewardedVideoAdUnit))
            sdk().showRewardedVideo(rewardedVideoAdUnit, "");
    });
}

void AdScript::HandleRewardBasedVideoRewarded() {
    // The next video is requested first, so this happens even when there is no menu to grant a
    // reward in.
    LoadRewardsAds();
    if (!MenuController::ui_manager) return;
    // The screen is read when the reward arrives, not when the video was started. Screens other
    // than these two grant nothing, yet the profile is still saved.
    switch (menuFrame()._currentScreenNames) {
        case ScreenNames::career: startRewardedScenario(); break;
        case ScreenNames::permit: unlockRewardedPermit(permitId); break;
        default: break;
    }
    PlayerData::SerializedPlayerData();
}

}  // namespace velmora
