/*
 * Runs the game's advert script against the built-in house network and checks what each kind of
 * advert may do. A rewarded video has to be loaded, shown and watched long enough, and it unlocks
 * the chosen permit only if the permit screen is current when it pays. The remaining tests cover
 * being offline, the interstitial, the banner and the consent dialog. The fixture installs the
 * network before a test boots the game.
 */
#include "platform/services/adverts.h"
#include "menus/frame/ui_manager.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "progression/permits/permit_controller.h"
#include "services/ad_script.h"
#include "services/house_adverts.h"
#include "support/booted_game.h"
#include "support/hand.h"

namespace velmora {
namespace {

constexpr auto kNoInternet =
    "No internet connection. Make sure Wi-Fi or mobile data is turned on, then try again";

class Adverts : public test::GameTest {
protected:
    Adverts() {
        adverts() = std::make_unique<HouseAdverts>();
        // Stored as already answered, so the consent dialog does not come up over the other tests.
        preferences::setInt("advertConsent", 1);
    }
    // The network is held outside the fixture, so it is released here and does not carry over into
    // the next test.
    ~Adverts() override { adverts().reset(); }

    // The cast holds because the constructor installed this very type.
    HouseAdverts& network() { return static_cast<HouseAdverts&>(*adverts()); }
    static AdScript& script() { return *AdScript::instance; }

    /// The first permit that the player does not own, shown as if on the permit square.
    int offerPermit() {
        for (const Ref<Permit>& permit : permits().permits) {
            if (permit->owned()) continue;
            // Sets the current screen directly, without opening it; the reward looks at this
            // value.
            menuFrame()._currentScreenNames = ScreenNames::permit;
            script().permitId = permit->permitId;
            return permit->permitId;
        }
        throw std::logic_error("every permit is owned");
    }

    /// As the permit square does: it asks for a video when it refreshes.
    void watch(float seconds) {
        script().LoadRewardsAds();
        // Loading takes some frames, and a video that is not loaded cannot be shown.
        ASSERT_TRUE(runUntil([this] { return network().rewardedVideoLoaded(""); }, 1))
            << "nothing was loaded";
        script().ShowRewardsAds();
        ASSERT_TRUE(network().showingFullScreen());
        runSeconds(seconds);
        hand.click("AdvertClose");
    }

    test::Hand hand{engine};
};

TEST_F(Adverts, ClosingAVideoEarlyPaysNothingAndAWatchedOnePaysOnce) {
    boot();
    const int permit = offerPermit();
    profile().isRewardAds = true;

    // One second short of the reward, so closing pays nothing and leaves isRewardAds set for
    // another try.
    watch(HouseAdverts::kRewardSeconds - 1);
    EXPECT_FALSE(permits().owns(permit)) << "closed early";
    EXPECT_TRUE(profile().isRewardAds);

    runFrames(2);
    watch(HouseAdverts::kRewardSeconds + 0.5f);
    EXPECT_TRUE(permits().owns(permit));
    EXPECT_FALSE(profile().isRewardAds);
    EXPECT_EQ(profile().rewardAdsCount, 0);

    // Whatever is pressed afterwards, the same video pays no second time.
    const int next = offerPermit();
    EXPECT_FALSE(network().showingFullScreen());
    script().ShowRewardsAds();
    runFrames(2);
    EXPECT_FALSE(permits().owns(next)) << "no new video had loaded yet, or one started unasked";
}

TEST_F(Adverts, ARewardOnAnotherScreenUnlocksNothing) {
    boot();
    const int permit = offerPermit();
    // Changed after the permit was chosen, so the script still holds its id and the screen alone
    // withholds the reward.
    menuFrame()._currentScreenNames = ScreenNames::setting;
    watch(HouseAdverts::kRewardSeconds + 0.5f);
    EXPECT_FALSE(permits().owns(permit));
}

TEST_F(Adverts, OfflineAVideoOnlyTellsThatItNeedsTheInternet) {
    boot();
    settings().offline = true;
    script().ShowRewardsAds();
    runFrames(2);
    EXPECT_FALSE(network().showingFullScreen());
    EXPECT_TRUE(shows(kNoInternet));
}

TEST_F(Adverts, TheRunHasOneInterstitialAndTheBannerWaitsToBeAskedFor) {
    boot();
    // Waits for the interstitial to load, so that the later refusal cannot be blamed on slow
    // loading.
    ASSERT_TRUE(runUntil([] { return script().isnterads; }, 1));
    EXPECT_FALSE(network().showingBanner()) << "loaded before any screen asked for it";

    script().ShowInterstitial();
    ASSERT_TRUE(network().showingFullScreen());
    hand.click("AdvertClose");
    runFrames(5);
    // The first showing used up the one interstitial, and a few frames later asking again brings
    // nothing.
    script().ShowInterstitial();
    EXPECT_FALSE(network().showingFullScreen());

    script().bannerShow();
    runFrames(2);
    EXPECT_TRUE(network().showingBanner());
    script().bannerHide();
    EXPECT_FALSE(network().showingBanner());
}

TEST_F(Adverts, TheConsentDialogAsksUntilThePlayerAnswers) {
    // Takes back the answer that the fixture stored; this must come before boot for the dialog to
    // appear.
    preferences::remove("advertConsent");
    boot();
    ASSERT_TRUE(runUntil([] { return test::findShown("AdvertConsent") != nullptr; }, 1));
    hand.click("Decline");
    EXPECT_FALSE(network().mayCollectPersonalInformation());
    EXPECT_FALSE(test::findShown("AdvertConsent"));

    // Asks for the dialog directly. The stored refusal keeps it away, just as a consent would.
    network().loadConsentDialog();
    runFrames(5);
    EXPECT_FALSE(test::findShown("AdvertConsent")) << "a decline is an answer too";
}

}  // namespace
}  // namespace velmora
