#pragma once

#include "theme/theme.h"

namespace velmora {

class UIManager;

inline constexpr float kBottomBarHeight = 120;
/// The upright credit bar stands in the top right corner of a screen's page. It is wide enough
/// for the longest caption beside a five-figure balance.
inline constexpr Vec2 kCreditBarSize{280, 104};
inline constexpr float kSideTabsWidth = 184;

/// The canvas of a top-level screen, which its controller is added to.
theme::Node menuScreen(Object& menu, std::string name);
/// Gives a screen its background, and gives the room within the margins, above the bottom bar.
theme::Node menuPage(theme::Node screen, Color background = theme::kPaper);
/// A row for the top of a page that ends where the credit bar begins.
theme::Node topRow(theme::Node page, std::string name);

/// The main action of a bottom bar.
theme::Node forwardButton(theme::Node bar, std::string name, std::string key, Sprite symbol);

struct CreditBar {
    theme::Node card;
    theme::Node level;
    theme::Node gems;
};
/// The driver level and the gems, side by side or one above the other.
CreditBar creditBar(theme::Node parent, std::string name, Flow flow);

/// Builds the bars and the exit dialog, above the screens.
void buildFrame(Object& menu, UIManager& frame);

}  // namespace velmora
