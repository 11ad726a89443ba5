#pragma once

#include <array>
#include <functional>
#include "core/app/menu_controller.h"
#include "core/app/screen_type.h"
#include "platform/base/enum_names.h"

namespace velmora {

class Button;
class Image;
class Text;

/// The places of `UIManager::MenuScreens`.
VELMORA_NAMED_ENUM(ScreenNames, mainmenu, career, drive, permit, unused, setting, community);

/// What the shared Next button offers: the next step, or the permit shop for the current choice.
enum class NextFace { next, unlock, download };

/// The menu's frame, as `MenuController::ui_manager`, for one visit to the menu scene. It shows one
/// screen at a time by enabling its canvas, and owns the bars and the dialog that screens share.
/// Escape is the Back button, and is handled here alone, so that one press is one step: an overlay
/// that shows hears it first (`Overlay`), and the screen only when none does.
class UIManager : public Component {
public:
    std::array<Ref<ScreenType>, 7> MenuScreens;
    Ref<ScreenType> currentScreen;
    ScreenNames _currentScreenNames = ScreenNames::mainmenu;
    /// While a screen is being opened, the one that was left.
    ScreenNames _previousScreenNames = ScreenNames::mainmenu;
    /// Cleared by every switch of screens, and added to the error report of one that fails.
    static inline std::string error;

    Ref<Object> creditBarVertical;
    Ref<Object> creditBarHorizontal;
    Ref<Object> bottomBar;
    Ref<Text> bottomBarText;
    Ref<Button> backB;
    Ref<Button> nextB;
    Ref<Image> nextButtonImage;
    Ref<Text> nextButtonText;
    std::vector<Ref<Text>> driverLevelText;
    std::vector<Ref<Text>> gemText;
    Ref<Object> extitContainer;
    Ref<Text> exitcontainerText;
    Ref<Button> exitYes;
    Ref<Button> exitNo;

    /// Throws when the screen is of another type.
    template <class Screen>
    Screen& screen(ScreenNames name) const {
        return dynamic_cast<Screen&>(*MenuScreens.at(static_cast<std::size_t>(name)));
    }
    void setScreen(ScreenNames name, Ref<ScreenType> screen);

    /// Closes the screen on show, hides the credit bars and opens the new one.
    void ShowScreen(ScreenNames name);

    /// Shows the upright credit bar and the bottom bar, titled by a localisation key, without Next.
    void showBars(std::string_view title_key);
    void showNext(NextFace face);
    void hideNext();
    /// Opens the exit dialog with the question of that key. Either answer closes it.
    void askToLeave(std::string_view question_key, std::function<void()> on_yes);

private:
    void Awake() override;
    void Update() override;
    Routine Init();
    void showProfile();
};

/// The frame of the current visit; throws outside the menu scene.
inline UIManager& menuFrame() {
    return *MenuController::ui_manager;
}

}  // namespace velmora
