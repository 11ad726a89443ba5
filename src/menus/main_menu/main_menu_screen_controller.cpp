/*
 * Runs the main menu: its buttons open the other screens while showcase cards slide in and out of
 * a corner window. Awake ties the buttons once, and onOpen refreshes what depends on the current
 * state and starts the card cycle. The cycle is a chain of routines, swipe awaiting roulette for
 * each card and roulette awaiting slide, so stopping the one handle in onClose ends it wherever it
 * stands. Static flags keep the work that is due once in a run from being repeated when the menu
 * is built or opened again.
 */
#include "menus/main_menu/main_menu_screen_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "core/profile/player_details.h"
#include "core/saves/saved_data.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "services/google_play_service.h"

namespace velmora {

namespace {

constexpr float kPauseBetweenRounds = 2;
constexpr float kPauseBetweenCards = 0.3f;
constexpr float kCardHoldSeconds = 3;
constexpr float kCardSpeed = 2400;
constexpr auto kRunsKey = "GameInside";

// Moves at a constant speed whatever the frame rate, one step a frame. The loop ends on an exact
// comparison, so it relies on moveTowards landing on the target and not passing it. The parameters
// are taken by value because they must outlive each suspension.
Routine slide(Ref<Object> card, Vec2 target) {
    while (Vec2(card->localPosition()) != target) {
        const Vec2 at = card->localPosition();
        const float step = kCardSpeed * timing::delta();
        card->setLocalPosition(
            {moveTowards(at.x, target.x, step), moveTowards(at.y, target.y, step), 0});
        co_await nextFrame();
    }
}

// One card's turn. Upwards in a window 410 high it waits 0.3 s, slides for about 0.17 s, stays 3 s
// and slides back, some 3.6 s in all.
Routine roulette(Ref<Object> card, Vec2 direction) {
    co_await seconds(kPauseBetweenCards);
    const Vec2 window = card->parent()->parent()->component<Widget>()->currentSize();
    // A card rests one window away from view, so a shift by the window's size brings it exactly
    // in: {0, 1} gives (0, 410) and {-1, 0} gives (-520, 0) for a window of 520 by 410.
    co_await slide(card, direction * window);
    co_await seconds(kCardHoldSeconds);
    co_await slide(card, Vec2(0));
}

void countRunOnce() {
    static bool counted = false;
    // exchange sets the flag and returns its old value, so only the first call in a run gets past
    // this line.
    if (std::exchange(counted, true)) return;
    const int runs = preferences::getInt(kRunsKey) + 1;
    preferences::setInt(kRunsKey, runs);
    MainController::AnalyticsMultiScreen("User Intention", "Repeat Player", std::to_string(runs));
}

}  // namespace

void MainMenuScreenController::Awake() {
    for (const auto& [name, button] : menuButtons) {
        button->onClick.add([screen = name] { menuFrame().ShowScreen(screen); });
    }
}

void MainMenuScreenController::onOpen() {
    // A cycle left from an earlier opening would otherwise move the same cards as the new one.
    swiping.stop();
    // A screen that this build lacks is offered as unavailable rather than failing when pressed.
    for (const auto& [name, button] : menuButtons) {
        button->interactable =
            static_cast<bool>(menuFrame().MenuScreens.at(static_cast<std::size_t>(name)));
    }
    LocalizationManager::instance->loadChosenLanguage();
    MainController::dynamicLoad->CloseLoadingScreen();
    MainController::playerDetails->menuTimer();
    menuFrame().bottomBar->setActive(false);
    menuFrame().creditBarHorizontal->setActive(true);
    swiping = startRoutine(swipe());
    PermitScreenController::previousScreenValue = kFromMainMenu;

    MainController::permitController->PermitCheckStatus();
    SavedData::migrateOnce();
    countRunOnce();
    static bool signing_in = false;
    // The flag is static because this controller may be built more than once in a run.
    if (!std::exchange(signing_in, true) && MainController::googlePlayService)
        startRoutine(MainController::googlePlayService->SignIn());
}

void MainMenuScreenController::onClose() {
    swiping.stop();
    for (const auto* cards : {&VerticalScrollContent, &HorizontalScrollContent}) {
        // The cycle may have been stopped in mid-slide. Local zero is the waiting position, so the
        // next opening starts with the window empty.
        for (const Ref<Object>& card : *cards) card->setLocalPosition(Vec3(0));
    }
}

void MainMenuScreenController::onBackButtonPressed() {
    menuFrame().askToLeave("ARE YOU SURE YOU WANT TO QUIT?", application::quit);
}

Routine MainMenuScreenController::swipe() {
    constexpr Vec2 kUpward{0, 1};
    constexpr Vec2 kLeftward{-1, 0};
    for (;;) {
        // This wait also keeps the loop from spinning without a pause when both lists are empty.
        co_await seconds(kPauseBetweenRounds);
        // Each card is awaited before the next starts, so no two share the corner. With five cards
        // in both lists a round takes about 39 s, this pause included.
        for (const Ref<Object>& card : VerticalScrollContent) co_await roulette(card, kUpward);
        for (const Ref<Object>& card : HorizontalScrollContent) co_await roulette(card, kLeftward);
    }
}

}  // namespace velmora
