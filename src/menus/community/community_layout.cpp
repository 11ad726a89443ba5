/*
 * Builds the community page: a title above a grid of card buttons in two columns, each card filled
 * from one row of a table. The buttons go to the controller in table order, and their index is all
 * that ties a card to its action.
 */
#include "menus/community/community_layout.h"

#include "menus/community/community_screen_controller.h"
#include "menus/frame/frame_layout.h"

namespace velmora {

using namespace theme;

namespace {

// The key serves twice, as the name of the card's object and as its title.
struct Entry {
    const char* key;
    const char* note;
    const char* icon;
};

/// In the order of the controller's positions.
constexpr std::array<Entry, 10> kEntries{{
    {"ZRL_CommunityReport", "ZRL_CommunityReportNote", "bug_report"},
    {"ZRL_CommunityMaker", "ZRL_CommunityMakerNote", "public"},
    {"ZRL_CommunityMoreGames", "ZRL_CommunityMoreGamesNote", "apps"},
    {"ZRL_CommunityReview", "ZRL_CommunityReviewNote", "star"},
    {"ZRL_CommunityTester", "ZRL_CommunityTesterNote", "science"},
    {"ZRL_CommunityGamePage", "ZRL_CommunityGamePageNote", "groups"},
    {"ZRL_CommunityLeaderboards", "ZRL_CommunityLeaderboardsNote", "leaderboard"},
    {"ZRL_CommunityOtherGame", "ZRL_CommunityOtherGameNote", "train"},
    {"ZRL_CommunitySecondGame", "ZRL_CommunitySecondGameNote", "tram"},
    {"ZRL_CommunityPrivacy", "ZRL_CommunityPrivacyNote", "shield"},
}};

}  // namespace

ScreenType& buildCommunityScreen(Object& menu) {
    const Node screen = menuScreen(menu, "CommunityScreen");
    auto& controller = screen.add<CommunityScreenController>();
    const Node body = menuPage(screen).asColumn(kMargin);
    const Node top = topRow(body, "Top");
    label(top, "COMMUNITY", Role::Title).flex();
    const Node list = grid(body, "Buttons", 2).flex();
    for (const auto& [key, note, symbol] : kEntries) {
        const Node entry = cardButton(list, key).margin(kGap / 2).asRow(24).padding(32, 8);
        icon(entry, symbol, 64).color(kNavy);
        const Node words = column(entry, "Words", 2).flex().justify(Align::Centre);
        label(words, key, Role::Strong);
        label(words, note, Role::Note);
        // An entry moved in the table has to move in the controller's Position and kLabels too.
        // The click handlers are attached later, in onOpen.
        controller.SupportButtonButtons.push_back(entry);
    }
    return controller;
}

}  // namespace velmora
