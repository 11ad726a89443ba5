#pragma once

#include "menus/frame/ui_manager.h"

namespace velmora {

/// One page of the settings.
class OptionsPage : public ScreenType {
public:
    /// Shows what is stored, and applies it. Called on entering the menu scene and at every
    /// opening of the settings, whichever page is on show.
    virtual void Initialize() = 0;
};

/// The shell of the settings, for one visit to the menu scene. It shows one page at a time, and
/// keeps it while other screens are open.
class OptionsScreenController : public ScreenType {
public:
    struct Tab {
        Ref<Button> button;
        Ref<OptionsPage> page;
    };
    std::vector<Tab> tabs;

    void applyStoredSettings();

    void onOpen() override;
    void onBackButtonPressed() override;

private:
    void Awake() override;
    void ShowSubScreen(const Tab& shown);

    Ref<OptionsPage> currentSubScreen;
};

}  // namespace velmora
