#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/math.h"

namespace velmora {

/// How an advert network is started.
struct AdvertConfig {
    std::string adUnit;
    bool debugLog = false;
    /// The networks that it mediates, in the order in which they are asked.
    std::vector<std::string> mediatedNetworks;
};

enum class BannerPosition { BottomCentre };

/// An advert network: banners, interstitials, rewarded videos and the consent dialog. Requests
/// answer later through the events, on the main thread, as a real network would.
class AdvertNetwork {
public:
    virtual ~AdvertNetwork() = default;

    Event<std::string> sdkInitialisedEvent;
    Event<std::string> bannerLoadedEvent;
    Event<std::string> bannerFailedEvent;
    Event<std::string> interstitialLoadedEvent;
    Event<std::string> interstitialFailedEvent;
    Event<std::string> interstitialDismissedEvent;
    Event<std::string> rewardedVideoLoadedEvent;
    Event<std::string> rewardedVideoFailedEvent;
    Event<std::string> rewardedVideoFailedToPlayEvent;
    Event<std::string> rewardedVideoClosedEvent;
    /// The unit, the reward's id and its amount.
    Event<std::string, std::string, float> rewardReceivedEvent;
    Event<> consentDialogLoadedEvent;
    Event<> consentDialogFailedEvent;

    virtual void initialise(const AdvertConfig& config) = 0;
    virtual void loadPlugins(const std::vector<std::string>& banner_units,
                             const std::vector<std::string>& interstitial_units,
                             const std::vector<std::string>& rewarded_units) = 0;
    virtual bool initialised() const = 0;

    /// Nothing while that is not known yet.
    virtual std::optional<bool> consentRulesApply() const = 0;
    virtual bool mayCollectPersonalInformation() const = 0;
    virtual void loadConsentDialog() = 0;
    virtual void showConsentDialog() = 0;

    virtual void requestBanner(const std::string& unit, BannerPosition position,
                               Vec2 largest_size) = 0;
    virtual void showBanner(const std::string& unit, bool shown) = 0;
    virtual void refreshBanner(const std::string& unit, const std::string& keywords,
                               const std::string& user_keywords) = 0;

    virtual void requestInterstitial(const std::string& unit, const std::string& keywords,
                                     const std::string& user_keywords) = 0;
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual bool rewardedVideoLoaded(const std::string& unit) const = 0;
    virtual void requestRewardedVideo(const std::string& unit, const std::string& keywords,
                                      const std::string& user_keywords, double latitude,
                                      double longitude, const std::string& customer_id) = 0;
    virtual void showRewardedVideo(const std::string& unit, const std::string& custom_data) = 0;
};

/// The provider of this run; none until the game puts one in place.
std::unique_ptr<AdvertNetwork>& adverts();

}  // namespace velmora
