#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace velmora {

/// The advert controller: the bottom banner, one interstitial in a run and the rewarded videos,
/// whose reward starts the career scenario on show or unlocks the permit on show. One lives for
/// the whole run, as `AdScript::instance`, made at the first visit to the menu. Offline, it does
/// nothing but tell the player that a video needs the internet.
class AdScript : public Component {
public:
    static inline Ref<AdScript> instance;
    /// The advert object is still to be made.
    static inline bool adscriptInit = true;

    /// The permit that a rewarded video unlocks; the permit square sets it.
    int permitId = 0;
    /// An interstitial is loaded and may be shown.
    bool isnterads = false;
    /// A screen has asked for the banner; it stays set.
    bool isbanner = false;
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedVideoAdUnit;
    std::vector<std::string> _bannerAdUnit;
    std::vector<std::string> _interstitialAdUnit;
    std::vector<std::string> _rewardedVideoAdUnit;

    /// The maker's store page, which the community page's more-games button opens.
    static std::string moreGames();

    void bannerShow();
    void bannerHide();
    void ShowInterstitial();
    void LoadRewardsAds();
    void ShowRewardsAds();
    /// Grants the reward for the screen on show, and saves the profile.
    void HandleRewardBasedVideoRewarded();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void CallBack();
    void Initialize();
    void LoadGDPR();
    void RequestBanner();
    void RefreshBanner();
    void RequestInterstitial();
    void OnSdkInitializedEvent();
    void OnAdLoadedEvent();
};

}  // namespace velmora
