/*
 * Carries out the actions of the community page by button position. Each opening binds the buttons
 * to ButtonClicked, which reports the press to analytics and then opens a page from the settings,
 * starts an issue mail or shows the leaderboards.
 */
#include "menus/community/community_screen_controller.h"

#include "core/app/main_controller.h"
#include "platform/services/links.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "services/ad_script.h"
#include "services/feature_manager.h"
#include "services/game_service.h"
#include "services/google_play_service.h"

namespace velmora {
namespace {

// Has to keep the order of the layout's entries and of kLabels, from Report at 0 to Privacy at 9.
enum Position {
    Report,
    MakerPage,
    MoreGames,
    Review,
    Testers,
    GamePage,
    Leaderboard,
    OtherGame,
    SecondOtherGame,
    Privacy
};

// Shows nothing when the service is not there.
void toast(const std::string& text) {
    if (MainController::googlePlayService) MainController::googlePlayService->MessageToast(text);
}

/// A link that is not set, or that nothing can open, opens nothing; the popup says so.
void openPage(const std::string& link) {
    // An empty link is caught first, so no attempt is made to open it.
    if (link.empty() || !links::open(link)) toast("ZRL_LinkNotSet");
}

void reportIssue() {
    if (settings().supportAddress.empty()) return toast("ZRL_NoSupportAddress");
    FeatureManager::SendEmail(FeatureManager::Mail::issue);
}

void showLeaderboards() {
    if (GooglePlayService::isSignedIn()) {
        if (GameService::instance) GameService::instance->ShowLeaderBoard();
    } else {
        toast("Please Login In Your Account");
    }
}

}  // namespace

void CommunityScreenController::onOpen() {
    MainController::AnalyticsScreen("Community", "");
    menuFrame().showBars("ZRL_community");
    for (std::size_t k = 0; k < SupportButtonButtons.size(); ++k) {
        Button& button = *SupportButtonButtons[k];
        // The buttons outlive a visit to the page. Without clearing, a second opening would add a
        // second handler, and one press would act twice.
        button.onClick.clear();
        button.onClick.add(this, [this, k] { ButtonClicked(static_cast<int>(k)); });
    }
}

void CommunityScreenController::onBackButtonPressed() {
    menuFrame().ShowScreen(ScreenNames::mainmenu);
}

void CommunityScreenController::ButtonClicked(int k) {
    // Has to come before the label lookup, where at throws for a position out of range.
    if (k < 0 || k >= static_cast<int>(kLabels.size())) return;
    MainController::AnalyticsScreen("Community", kLabels.at(static_cast<std::size_t>(k)));
    const PageLinks& pages = settings().links;
    switch (k) {
        case Report: return reportIssue();
        case MakerPage: return openPage(pages.makerPage);
        case MoreGames: return openPage(AdScript::moreGames());
        case Review: return openPage(pages.review);
        case Testers: return openPage(pages.testers);
        case GamePage: return openPage(pages.gamePage);
        case Leaderboard: return showLeaderboards();
        case OtherGame: return openPage(pages.otherGame);
        case SecondOtherGame: return openPage(pages.secondOtherGame);
        case Privacy: return openPage(pages.privacyPolicy);
        default: return;
    }
}

}  // namespace velmora
