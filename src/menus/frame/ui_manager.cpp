/*
 * Switches the menu between screens and drives the buttons, bars and exit dialog they share. Awake
 * wires the shared buttons and hides the screens, and Init opens the first one once the menu
 * reports that it is ready. ShowScreen then closes one screen and opens the next, whose onOpen
 * calls back into showBars, showNext or hideNext to dress the frame. Back, Next and Escape go to
 * whichever screen is in currentScreen at the time of the press.
 */
#include "menus/frame/ui_manager.h"

#include <fmt/core.h>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/profile/player_details.h"
#include "driving/game.h"
#include "menus/settings/options_screen_controller.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/feature_manager.h"
#include "theme/overlay.h"

namespace velmora {

namespace {

struct NextLook {
    const char* key;
    const char* icon;
};

/// By `NextFace`.
constexpr std::array<NextLook, 3> kNextLooks{
    {{"NEXT", "arrow_forward"}, {"BUY", "lock_open"}, {"GET", "download"}}};

// Switches the Canvas component and leaves the object itself active. The screen's object has to
// carry a Canvas.
void setShown(const ScreenType& screen, bool shown) {
    screen.object().component<Canvas>()->setEnabled(shown);
}

}  // namespace

void UIManager::Awake() {
    MenuController::ui_manager = this;
    object().component<MenuController>()->ready.add(this, [this] { startRoutine(Init()); });
    for (const Ref<ScreenType>& screen : MenuScreens) {
        if (screen) setShown(*screen, false);
    }
    // The handlers look up currentScreen when pressed, so one registration here serves all later
    // switches of screen.
    nextB->onClick.add([this] { currentScreen->onNextButtonPressed(); });
    backB->onClick.add([this] { currentScreen->onBackButtonPressed(); });
    exitNo->onClick.add([this] { extitContainer->setActive(false); });
}

Routine UIManager::Init() {
    Game::RepeatGamePlay = true;
    MainController::playerDetails->profileChanged.add(this, &UIManager::showProfile);
    MainController::dynamicLoad->driveOpening.add(this, [this] {
        bottomBar->setActive(false);
        creditBarHorizontal->setActive(true);
    });
    // Every screen has started before the first one opens.
    co_await nextFrame();
    co_await nextFrame();

    // The options are read before they are applied, and both come before the first screen opens.
    OptionsData::DeSerializeOptionData();
    // The profile is not read again: the one in use is newer than its file, as the play timer
    // counts on between saves.
    screen<OptionsScreenController>(ScreenNames::setting).applyStoredSettings();
    // The listener added above hears later changes; the first figures have to be written by hand.
    showProfile();
    ShowScreen(MainController::lastPlayedCareer ? ScreenNames::career : ScreenNames::mainmenu);
}

void UIManager::Update() {
    // tookBack is asked last, so an overlay is consulted only for a real press with a screen open
    // and no loading in progress. currentScreen is empty until Init has opened the first screen.
    if (!input::keyPressed(input::Key::Escape) || !currentScreen ||
        MainController::dynamicLoad->isShowing() || Overlay::tookBack()) {
        return;
    }
    FeatureManager::reportingErrors([this] { currentScreen->onBackButtonPressed(); });
}

void UIManager::setScreen(ScreenNames name, Ref<ScreenType> screen) {
    MenuScreens.at(static_cast<std::size_t>(name)) = screen;
}

void UIManager::ShowScreen(ScreenNames name) {
    // An empty place leaves the present screen open and untouched; a name outside the array throws
    // from at().
    if (!MenuScreens.at(static_cast<std::size_t>(name))) {
        log::warning("this build has no {} screen", nameOf(name));
        return;
    }
    error.clear();
    try {
        ScreenType& next = screen<ScreenType>(name);
        creditBarVertical->setActive(false);
        creditBarHorizontal->setActive(false);
        _currentScreenNames = name;
        FeatureManager::currentScreen = nameOf(name);
        if (currentScreen) {
            currentScreen->onClose();
            setShown(*currentScreen, false);
        }
        currentScreen = next;
        setShown(next, true);
        next.onOpen();
        // Updated after onOpen, so that a screen can see where the player came from. On the way
        // from the shop to the drive, onOpen finds permit here and drive in _currentScreenNames;
        // afterwards both say drive.
        _previousScreenNames = _currentScreenNames;
    } catch (const std::exception& failure) {
        FeatureManager::SendEmail(fmt::format("{}     {}", failure.what(), error));
    }
}

void UIManager::showBars(std::string_view title_key) {
    bottomBarText->text = LocalizationManager::GetLocalizedValue(title_key);
    bottomBar->setActive(true);
    creditBarVertical->setActive(true);
    // A screen that wants Next has to call showNext after showBars.
    hideNext();
}

void UIManager::showNext(NextFace face) {
    // The face is the index: unlock is 1 and gives "BUY" with the open lock.
    const NextLook& look = kNextLooks.at(static_cast<std::size_t>(face));
    nextButtonText->text = LocalizationManager::GetLocalizedValue(look.key);
    nextButtonImage->sprite = look.icon;
    nextB->object().setActive(true);
}

void UIManager::hideNext() {
    nextB->object().setActive(false);
}

void UIManager::askToLeave(std::string_view question_key, std::function<void()> on_yes) {
    exitcontainerText->text = LocalizationManager::GetLocalizedValue(question_key);
    // Without the clear, a Yes would also run the actions of earlier questions.
    exitYes->onClick.clear();
    exitYes->onClick.add([this, on_yes = std::move(on_yes)] {
        extitContainer->setActive(false);
        on_yes();
    });
    extitContainer->setActive(true);
}

void UIManager::showProfile() {
    const PlayerData& profile = MainController::playerdata;
    for (const Ref<Text>& level : driverLevelText)
        level->text = std::to_string(profile.driverLevel);
    for (const Ref<Text>& gems : gemText) gems->text = std::to_string(profile.availableGems);
}

}  // namespace velmora
