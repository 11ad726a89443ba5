/*
 * Runs the shell of the settings, where tabs switch between pages. Each opening initialises all
 * pages from the stored options before it makes sure that one is on show. `ShowSubScreen` is the
 * one place that changes the visible page, and `currentSubScreen` remembers it between openings.
 */
#include "menus/settings/options_screen_controller.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "services/feature_manager.h"
#include "theme/theme.h"

namespace velmora {

void OptionsScreenController::Awake() {
    for (const Tab& tab : tabs) {
        tab.button->onClick.add([this, tab] {
            ShowSubScreen(tab);
            OptionsData::SerializedOptionsData();
        });
    }
    LocalizationManager::LangChanged.add(this, [] {
        // The bars belong to the whole menu, so a language change renews the title only while the
        // settings are the current screen.
        if (menuFrame()._currentScreenNames == ScreenNames::setting)
            menuFrame().showBars("ZRL_settings");
    });
}

void OptionsScreenController::applyStoredSettings() {
    // Each page has its own error guard, so that one failing page does not keep the rest from
    // being initialised.
    for (const Tab& tab : tabs) FeatureManager::reportingErrors([&] { tab.page->Initialize(); });
}

void OptionsScreenController::onOpen() {
    MainController::AnalyticsScreen("Setting", "");
    menuFrame().showBars("SETTINGS");
    applyStoredSettings();
    if (!currentSubScreen) ShowSubScreen(tabs.at(0));
}

void OptionsScreenController::onBackButtonPressed() {
    menuFrame().ShowScreen(ScreenNames::mainmenu);
}

void OptionsScreenController::ShowSubScreen(const Tab& shown) {
    // Pressing the tab of the page on show neither closes nor reopens it. Otherwise the old page
    // is closed while still active, and the new one is opened after its object has been activated.
    if (shown.page == currentSubScreen) return;
    if (currentSubScreen) currentSubScreen->onClose();
    for (const Tab& tab : tabs) {
        theme::setSelected(*tab.button, tab.page == shown.page);
        tab.page->object().setActive(tab.page == shown.page);
    }
    currentSubScreen = shown.page;
    currentSubScreen->onOpen();
}

}  // namespace velmora
