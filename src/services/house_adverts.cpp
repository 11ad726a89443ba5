/*
 * Plays the part of an advert network with pictures and names from the game's own catalogue.
 * Requests answer through events one frame later, by way of `HouseAdvertView::later`, and set a
 * loaded flag that the matching show call checks. Interstitials and rewarded videos share one
 * full-screen view and its close button, so each show call resets the button's handler and
 * caption, and neither starts while the other is up. The counter `shown_adverts` runs across all
 * kinds and picks the next creative.
 */
#include "services/house_adverts.h"

#include <fmt/format.h>

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/catalogue_paths.h"
#include "core/catalogue/content_records.h"
#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace velmora {
namespace {

// Holds 1 once the player has allowed and 2 once they have declined; the key is absent until the
// first answer.
constexpr auto kConsentKey = "advertConsent";

Routine afterAFrame(std::function<void()> action) {
    co_await nextFrame();
    action();
}

/// What an advert shows: a locomotive or a route of the catalogue, taken in turn.
struct Creative {
    Sprite picture;
    std::string title;
    std::string text;
};

/// A station of the route, which has a rendered picture; else the route's own.
Sprite pictureOf(const AllAssetManager& catalogue, const AssetBundleClass& route) {
    for (const Ref<CityClass>& city : catalogue.routeMap().cities) {
        // Subtracting the first route package's id turns the package id into a route index counted
        // from zero, which is what `liesOn` is given here. Junctions and cities without a picture
        // are passed over.
        if (!city->isJunction() && city->liesOn(route.id - catalogue_paths::kFirstRoutePackage) &&
            city->cityThumbImage.picture)
            return city->cityThumbImage;
    }
    return route.ThumbnailImage;
}

// Falls back in steps: without a catalogue, or with no choices in it, the result has only its note
// text, and the picture and title stay at their defaults.
Creative creative(int turn, bool route) {
    using Localize = LocalizationManager;
    Creative made{
        .text = Localize::GetLocalizedValue(route ? "ZRL_AdvertRouteNote" : "ZRL_AdvertLocoNote")};
    if (!MainController::allAssetManager) return made;
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    std::vector<std::pair<Sprite, std::string>> choices;
    if (route) {
        for (const auto& line :
             catalogue.info(AssetBundleType::route).componentsInTree<RouteClass>()) {
            const AssetBundleClass& package = *line->object().component<AssetBundleClass>();
            choices.emplace_back(pictureOf(catalogue, package), line->name());
        }
    } else {
        for (const auto& engine :
             catalogue.info(AssetBundleType::engine).componentsInTree<EngineClass>())
            choices.emplace_back(engine->object().component<AssetBundleClass>()->ThumbnailImage,
                                 engine->nameValue);
    }
    if (choices.empty()) return made;
    // The turn wraps round the list: with three choices, turn 7 takes index 1. The empty list has
    // to be ruled out first, as the remainder by zero is undefined.
    auto& [picture, name] = choices.at(static_cast<std::size_t>(turn) % choices.size());
    made.picture = picture;
    made.title = localisedFormat(route ? "ZRL_AdvertRoute" : "ZRL_AdvertLoco", name);
    return made;
}

void showCreative(HouseAdvertView& view, const Creative& shown) {
    view.fullPicture->component<Image>()->sprite = shown.picture;
    view.fullTitle->text = shown.title;
    view.fullText->text = shown.text;
}

void setCaption(Button& button, std::string_view key) {
    button.object().componentInTree<Text>()->text = LocalizationManager::GetLocalizedValue(key);
}

/// The video runs its seconds in real time, whatever the pause; only then does closing pay.
Routine runVideo(Ref<HouseAdvertView> view, std::function<void(bool watched)> closed) {
    // Shared between the routine and the click handler. The handler is still needed after the
    // routine has run to its end, when a plain local would be gone.
    auto watched = std::make_shared<bool>(false);
    view->close->onClick.clear();
    view->close->onClick.add([view, watched, closed] {
        view->fullScreen->setActive(false);
        view->close->onClick.clear();
        closed(*watched);
    });
    setCaption(*view->close, "ZRL_AdvertSkip");
    for (float left = HouseAdverts::kRewardSeconds; left > 0; left -= timing::realDelta()) {
        // Rounding up keeps the count in step with what is left: 4.2 seconds show as 5, and 0 is
        // never shown while time remains.
        view->countdown->text =
            localisedFormat("ZRL_AdvertCountdown", static_cast<int>(std::ceil(left)));
        co_await nextFrame();
        // Closing early hides the screen, and its handler has by then reported false. Ending here
        // keeps `watched` from being set and the caption from changing to the one for collecting.
        if (!view->fullScreen->activeSelf()) co_return;
    }
    *watched = true;
    view->countdown->text = LocalizationManager::GetLocalizedValue("ZRL_AdvertRewardReady");
    setCaption(*view->close, "ZRL_AdvertCollect");
}

}  // namespace

void HouseAdvertView::later(std::function<void()> action) {
    startRoutine(afterAFrame(std::move(action)));
}

// Builds the widgets on first use. The queries `showingFullScreen` and `showingBanner` test
// `made_view` themselves, so asking them never builds anything.
HouseAdvertView& HouseAdverts::view() {
    if (!made_view) made_view = buildHouseAdverts();
    return *made_view;
}

void HouseAdverts::initialise(const AdvertConfig& config) {
    // The flag and the event come together in the next frame, so `initialised()` is still false
    // when this call returns.
    view().later([this, unit = config.adUnit] {
        is_initialised = true;
        sdkInitialisedEvent(unit);
    });
}

bool HouseAdverts::mayCollectPersonalInformation() const {
    return preferences::getInt(kConsentKey) == 1;
}

void HouseAdverts::loadConsentDialog() {
    // Either answer is kept: a player who declined is not asked again at every start.
    const bool answered = preferences::has(kConsentKey);
    view().later([this, answered] {
        if (answered) {
            // An earlier answer is reported through the failed event, so subscribers hear of a
            // loaded dialog only when there is a question left to ask.
            consentDialogFailedEvent();
        } else {
            consentDialogLoadedEvent();
        }
    });
}

void HouseAdverts::showConsentDialog() {
    HouseAdvertView& shown = view();
    for (const auto& [button, answer] : {std::pair{shown.allow, 1}, std::pair{shown.decline, 2}}) {
        // Old handlers are cleared first; otherwise showing the dialog again would stack a second
        // one on each button.
        button->onClick.clear();
        button->onClick.add([&shown, answer] {
            preferences::setInt(kConsentKey, answer);
            shown.consent->setActive(false);
        });
    }
    shown.consent->setActive(true);
}

void HouseAdverts::requestBanner(const std::string& unit, BannerPosition, Vec2) {
    // A banner is loaded once and then stays; later requests return without an event, and
    // `refreshBanner` changes what it shows.
    if (banner_loaded) return;
    view().later([this, unit] {
        banner_loaded = true;
        const Creative shown = creative(shown_adverts++, false);
        view().bannerPicture->component<Image>()->sprite = shown.picture;
        view().bannerText->text = shown.title;
        bannerLoadedEvent(unit);
    });
}

void HouseAdverts::showBanner(const std::string&, bool shown) {
    // Asking to show a banner that has not loaded keeps it hidden, and the wish is not remembered:
    // the caller has to ask again after the loaded event.
    view().banner->setActive(shown && banner_loaded);
}

void HouseAdverts::refreshBanner(const std::string&, const std::string&, const std::string&) {
    if (!banner_loaded) return;
    const int turn = shown_adverts++;
    // Odd turns advertise a route and even ones a locomotive: turn 3 gives a route, turn 4 a
    // locomotive.
    const Creative shown = creative(turn, turn % 2 == 1);
    view().bannerPicture->component<Image>()->sprite = shown.picture;
    view().bannerText->text = shown.title;
}

void HouseAdverts::requestInterstitial(const std::string& unit, const std::string&,
                                       const std::string&) {
    view().later([this, unit] {
        interstitial_loaded = true;
        interstitialLoadedEvent(unit);
    });
}

void HouseAdverts::showInterstitial(const std::string& unit) {
    if (!interstitial_loaded || showingFullScreen()) return;
    // Spent as soon as it is shown, so the next interstitial needs a new request.
    interstitial_loaded = false;
    HouseAdvertView& shown = view();
    showCreative(shown, creative(shown_adverts++, false));
    // The countdown belongs to the rewarded video, which switches it back on when it is shown.
    shown.countdown->object().setActive(false);
    setCaption(*shown.close, "ZRL_AdvertClose");
    shown.close->onClick.clear();
    shown.close->onClick.add([this, unit] {
        // The screen is hidden before the event goes out, so a subscriber that asks
        // `showingFullScreen` gets false.
        view().fullScreen->setActive(false);
        view().close->onClick.clear();
        interstitialDismissedEvent(unit);
    });
    shown.fullScreen->setActive(true);
}

void HouseAdverts::requestRewardedVideo(const std::string& unit, const std::string&,
                                        const std::string&, double, double, const std::string&) {
    view().later([this, unit] {
        // Checked in the later step, not when the request is made, so two requests in one frame
        // give only one loaded event.
        if (rewarded_loaded) return;
        rewarded_loaded = true;
        rewardedVideoLoadedEvent(unit);
    });
}

void HouseAdverts::showRewardedVideo(const std::string& unit, const std::string&) {
    if (!rewarded_loaded || showingFullScreen()) {
        // Unlike the interstitial, which is skipped silently, a video that cannot play says so,
        // and the caller is not left waiting for a closed event.
        rewardedVideoFailedToPlayEvent(unit);
        return;
    }
    // A video plays once; the next must be asked for.
    rewarded_loaded = false;
    HouseAdvertView& shown = view();
    showCreative(shown, creative(shown_adverts++, true));
    shown.countdown->object().setActive(true);
    // This must come before the routine starts, because `runVideo` ends as soon as it finds the
    // screen hidden after a frame.
    shown.fullScreen->setActive(true);
    shown.startRoutine(runVideo(shown, [this, unit](bool watched) {
        // The reward is reported before the closing. A video skipped after three seconds sends
        // only the closed event.
        if (watched) rewardReceivedEvent(unit, "reward", 1);
        rewardedVideoClosedEvent(unit);
    }));
}

bool HouseAdverts::showingFullScreen() const {
    return made_view && made_view->fullScreen->activeSelf();
}

bool HouseAdverts::showingBanner() const {
    return made_view && made_view->banner->activeSelf();
}

}  // namespace velmora
