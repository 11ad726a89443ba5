/*
 * Builds the leaderboard dialog in code: a title row with a close button, a line for the account,
 * and a grid with one entry per row of `kBoards`. The texts that change later are gathered in
 * local variables and handed to the `LeaderboardScreen` component once the widgets exist.
 */
#include <limits>

#include "services/leaderboard_screen.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

namespace {

// Two below the layer that `AlertDialog` uses, so an alert still comes up in front of this screen.
constexpr int kLayer = std::numeric_limits<int>::max() - 2;

struct BoardLook {
    const char* key;
    const char* icon;
};

// The order is shared with `scores` and with the IDs that `LeaderboardScreen::show` looks up by
// the same index. Moving a row here alone would put scores under the wrong caption.
constexpr std::array<BoardLook, 6> kBoards{{{"ZRL_BoardScenarios", "flag"},
                                            {"ZRL_BoardDistance", "route"},
                                            {"ZRL_BoardPermits", "verified"},
                                            {"ZRL_BoardHours", "schedule"},
                                            {"ZRL_BoardStreak", "local_fire_department"},
                                            {"ZRL_BoardFlawless", "star"}}};

}  // namespace

LeaderboardScreen& buildLeaderboardScreen() {
    Ref<LeaderboardScreen> made;
    assemble([&] {
        Object& root = Object::create("LeaderboardScreen");
        const Dialog shown = dialog(canvas(root, kLayer), "Leaderboards", 1200);
        shown.card.gap(kGap);
        const Node top = row(shown.card, "Top").height(kTouchSize);
        label(top, "ZRL_LeaderboardsTitle", Role::Title).flex();
        const Ref<Button> close = iconButton(top, "Close", "close");
        const Ref<Text> account = text(shown.card, "Account", Role::Note);
        const Node list = grid(shown.card, "Boards", 2, 112);
        std::array<Ref<Text>, 6> scores;
        for (std::size_t board = 0; board < kBoards.size(); ++board) {
            const Node entry =
                card(list, kBoards[board].key, kPaper).flat().asRow(kGap).padding(24, 8);
            icon(entry, kBoards[board].icon, 48).color(kNavy);
            label(entry, kBoards[board].key, Role::Strong).flex();
            scores[board] = text(entry, "Score", Role::Heading);
        }
        made = root.add<LeaderboardScreen>();
        made->account = account;
        made->scores = scores;
        // `Awake` subscribes to this button, so it has to be set before `Awake` runs.
        made->close = close;
        // Going back counts as pressing close, so both ways out run the same handler.
        root.add<Overlay>().backIsPressOf(close);
    });
    return *made;
}

}  // namespace velmora
