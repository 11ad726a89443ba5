/*
 * Builds the banner, the full-screen advert and the consent dialog under one root object that is
 * kept across scene loads. `buildHouseAdverts` creates the root, its canvas and the view
 * component, then three helpers each add one part and store its widgets in the view. All three
 * parts start hidden, and `HouseAdverts` shows and fills them through those stored handles.
 */
#include <limits>

#include "services/house_adverts.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

/// Below the alert dialogs, above every screen.
constexpr int kAdvertLayer = std::numeric_limits<int>::max() - 1;
constexpr Vec2 kBannerSize{720, 112};
constexpr Vec2 kFullPicture{960, 540};

void addBanner(Node root, HouseAdvertView& view) {
    const Node strip = card(root, "AdvertBanner")
                           .size(kBannerSize.x, kBannerSize.y)
                           .pin(Align::Centre, Align::Start, kGap)
                           .asRow(kGap)
                           .padding(12, 8)
                           .hidden();
    view.banner = strip;
    // The height of 96 and the padding of 8 above and below add up to the banner's 112, so a
    // change to one needs the others changed too.
    view.bannerPicture = picture(strip, "BannerPicture").size(170, 96).radius(12);
    const Node words = column(strip, "Words", 0).flex().justify(Align::Centre);
    view.bannerText = text(words, "BannerText", Role::Strong).fontSize(28);
    label(words, "ZRL_AdvertHouse", Role::Caption);
}

void addFullScreen(Node root, HouseAdvertView& view) {
    const Dialog full = dialog(root, "AdvertFullScreen", 1120);
    view.fullScreen = full.veil.hidden();
    Overlay& overlay = full.veil.add<Overlay>();
    full.card.gap(24).padding(40);
    const Node top = row(full.card, "Top").height(kTouchSize);
    label(top, "ZRL_AdvertHouse", Role::Caption).flex();
    // The caption is only the first one: each show call replaces it, and a video changes it again
    // once it has run.
    view.close = button(top, "AdvertClose", "ZRL_AdvertClose", "close").width(300).flat();
    view.fullPicture =
        picture(full.card, "AdvertPicture").size(kFullPicture.x, kFullPicture.y).centred();
    view.fullTitle = text(full.card, "AdvertTitle", Role::Heading).centreText();
    view.fullText = text(full.card, "AdvertText", Role::Body).centreText();
    view.countdown = text(full.card, "AdvertCountdown", Role::Strong).centreText().height(44);
    // Going back counts as pressing the close button, so it runs the same handler and reports the
    // advert as closed. The button has to exist by this point.
    overlay.backIsPressOf(view.close);
}

void addConsent(Node root, HouseAdvertView& view) {
    const Dialog asked = dialog(root, "AdvertConsent", 1000);
    // It waits for an answer: Escape only stops there.
    view.consent = asked.veil.hidden();
    asked.veil.add<Overlay>();
    label(asked.card, "ZRL_ConsentTitle", Role::Heading).centreText();
    label(asked.card, "ZRL_ConsentText").centreText();
    const Node answers = row(asked.card, "Answers", kGap).height(kTouchSize);
    view.decline = button(answers, "Decline", "ZRL_ConsentDecline").flex().color(kPaper).flat();
    view.allow = button(answers, "Allow", "ZRL_ConsentAllow").flex().color(kYellow).flat();
}

}  // namespace

HouseAdvertView& buildHouseAdverts() {
    // Declared outside the lambda because it is returned afterwards; `assemble` must have run the
    // lambda by the time it returns.
    Ref<HouseAdvertView> made;
    assemble([&] {
        Object& root = Object::create("HouseAdverts");
        root.keepAcrossScenes();
        const Node layer = canvas(root, kAdvertLayer);
        // The view has to be added before the helpers run, since they write their handles into it.
        made = root.add<HouseAdvertView>();
        addBanner(layer, *made);
        addFullScreen(layer, *made);
        addConsent(layer, *made);
    });
    return *made;
}

}  // namespace velmora
