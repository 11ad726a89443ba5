#pragma once

#include <initializer_list>

#include "menus/frame/ui_manager.h"
#include "support/booted_game.h"
#include "support/hand.h"

namespace velmora::test {

/// The booted game, with a hand to work its screens.
class MenuTest : public GameTest {
protected:
    void click(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) hand.click(path);
    }
    void next(int times = 1) {
        for (int i = 0; i < times; ++i) hand.click("Next");
    }
    static ScreenNames currentScreen() { return menuFrame()._currentScreenNames; }

    /// Opens the debriefing as the end of a trip from Aldmere to Harrow Mill would.
    void endTrip(TripResult result, float xp);

    Hand hand{engine};
};

}  // namespace velmora::test
