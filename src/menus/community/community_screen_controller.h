#pragma once

#include <vector>

#include "menus/frame/ui_manager.h"

namespace velmora {

/// The community page, for one visit to the menu scene: the issue report, the maker's and the
/// game's outside pages and the leaderboards.
class CommunityScreenController : public ScreenType {
public:
    /// The label of each button's analytics event, by position.
    static constexpr std::array<const char*, 10> kLabels{
        "Report",           "Tarnwick Page", "More Game", "Review",       "Became a Tester",
        "Join Us FsceBook", "LeaderBoard",   "CVX Link",  "Brellan Link", "Privacy Link"};

    std::vector<Ref<Button>> SupportButtonButtons;

    void onOpen() override;
    void onBackButtonPressed() override;
    /// Any other position does nothing.
    void ButtonClicked(int k);
};

}  // namespace velmora
