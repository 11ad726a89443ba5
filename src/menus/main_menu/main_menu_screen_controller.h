#pragma once

#include <map>
#include <vector>
#include "menus/frame/ui_manager.h"

namespace velmora {

/// The main menu, for one visit to the menu scene. Opening it also does what is due once in a run
/// or on each return: the language, the play timer, free permits, the old save.
class MainMenuScreenController : public ScreenType {
public:
    /// Picture cards that wait below, or to the right of, the window that is their grandparent,
    /// and slide into it one after the other.
    std::vector<Ref<Object>> VerticalScrollContent;
    std::vector<Ref<Object>> HorizontalScrollContent;
    std::map<ScreenNames, Ref<Button>> menuButtons;

    void onOpen() override;
    void onClose() override;
    /// Asks whether to quit.
    void onBackButtonPressed() override;

private:
    void Awake() override;
    Routine swipe();

    /// The card cycle alone: leaving the menu must not stop the sign-in started with it.
    RoutineHandle swiping;
};

}  // namespace velmora
