#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/services/adverts.h"

namespace velmora {

class Button;
class Text;

/// The widgets of the house adverts, on an object that outlives scene loads.
class HouseAdvertView : public Component {
public:
    Ref<Object> banner;
    Ref<Object> bannerPicture;
    Ref<Text> bannerText;

    Ref<Object> fullScreen;
    Ref<Object> fullPicture;
    Ref<Text> fullTitle;
    Ref<Text> fullText;
    Ref<Text> countdown;
    Ref<Button> close;

    Ref<Object> consent;
    Ref<Button> allow;
    Ref<Button> decline;

    /// Runs `action` in the next frame, as a network's answers arrive.
    void later(std::function<void()> action);
};

/// Adverts for the game's own locomotives and routes, made on this machine: a banner, an
/// interstitial that can be closed at once, and a rewarded video that pays only when it has run
/// its five seconds. Nothing is fetched, and nothing about the player is collected.
class HouseAdverts : public AdvertNetwork {
public:
    static constexpr float kRewardSeconds = 5;

    void initialise(const AdvertConfig& config) override;
    void loadPlugins(const std::vector<std::string>&, const std::vector<std::string>&,
                     const std::vector<std::string>&) override {}
    bool initialised() const override { return is_initialised; }

    std::optional<bool> consentRulesApply() const override { return true; }
    /// Once the player has allowed it in the consent dialog.
    bool mayCollectPersonalInformation() const override;
    void loadConsentDialog() override;
    void showConsentDialog() override;

    void requestBanner(const std::string& unit, BannerPosition, Vec2) override;
    void showBanner(const std::string& unit, bool shown) override;
    void refreshBanner(const std::string& unit, const std::string&, const std::string&) override;

    void requestInterstitial(const std::string& unit, const std::string&,
                             const std::string&) override;
    void showInterstitial(const std::string& unit) override;

    bool rewardedVideoLoaded(const std::string&) const override { return rewarded_loaded; }
    void requestRewardedVideo(const std::string& unit, const std::string&, const std::string&,
                              double, double, const std::string&) override;
    void showRewardedVideo(const std::string& unit, const std::string&) override;

    /// Whether an interstitial or a video is on show.
    bool showingFullScreen() const;
    bool showingBanner() const;

private:
    HouseAdvertView& view();

    Ref<HouseAdvertView> made_view;
    bool is_initialised = false;
    bool banner_loaded = false;
    bool interstitial_loaded = false;
    bool rewarded_loaded = false;
    int shown_adverts = 0;
};

/// Builds the view, hidden; in house_adverts_layout.cpp.
HouseAdvertView& buildHouseAdverts();

}  // namespace velmora
