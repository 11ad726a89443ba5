/*
 * Runs the debriefing after a trip: records the result, pays the trip out, looks for permits to
 * suggest and leads the player through the pages. `DebriefController::Awake` finds the screen and
 * starts it, and `Initialize` must keep its order, because the suggestions need the payout.
 * `ShowSubScreen` makes a page current, chooses the button to offer and starts the slide, which
 * hides the other pages when it ends. The main menu button saves the progress and leaves the
 * scene.
 */
#include "progression/debriefing/debriefing_screen_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/localization/localization_manager.h"
#include "core/trip/game_data.h"
#include "core/trip/simulation_data.h"
#include "driving/game.h"
#include "platform/scene/timing.h"
#include "platform/storage/preferences.h"
#include "platform/ui/widget.h"
#include "progression/debriefing/debriefing_stage3.h"
#include "progression/permits/permit_controller.h"
#include "services/ad_script.h"
#include "services/feature_manager.h"
#include "theme/theme.h"

namespace velmora {

namespace {

constexpr float kSlideSpeed = 3000;

}  // namespace

void DebriefController::Awake() {
    dbControl = findObject("Debriefing")->component<DebriefingScreenController>();
    FeatureManager::reportingErrors([] { dbControl->Initialize(); });
}

void DebriefingScreenController::Initialize() {
    NextB->onClick.add(this, &DebriefingScreenController::onNextButtonPressed);
    MainMenuB->onClick.add(this, &DebriefingScreenController::onMainMenuButtonPressed);
    // Shown before the trip is paid out, so the header starts from the level and gems the player
    // had before.
    showProfile(MainController::playerdata.driverLevel, MainController::playerdata.availableGems);
    recordResult();
    // `chooseSuggestions` subtracts `payout.coins` and reads the earlier level and gems, so the
    // payout has to be filled first.
    FeatureManager::reportingErrors([this] { payout = payOutTrip(); });
    FeatureManager::reportingErrors([this] { chooseSuggestions(); });
    ShowSubScreen(DebriefingSubScreenNames::Stage1);
}

void DebriefingScreenController::recordResult() {
    const bool in_career = Game::inCareer();
    MainController::lastPlayedCareer = in_career;
    // Every result other than `Completed` counts as a failure.
    isover = MainController::endResult != TripResult::Completed;
    resultText->text =
        LocalizationManager::GetLocalizedValue(isover ? "TRIP FAILED" : "TRIP COMPLETED");
    resultIcon->sprite = isover ? "cancel" : "check_circle";
    resultIcon->setColor(isover ? theme::kRed : theme::kGreen);
    // A failed career scenario keeps `IsSucess` false, so `GenerateLevels` leaves it in the list
    // to be played again.
    if (isover) return;

    preferences::setInt("firstgame", 1);
    if (in_career) {
        // This mark is what makes `GenerateLevels` replace the scenario.
        if (Game::gameData->careerData) Game::gameData->careerData->IsSucess = true;
        PlayerHistory::SimulationCompleted();
    }
}

/// By what the player had before this trip's pay, as the experience page shows it.
void DebriefingScreenController::chooseSuggestions() {
    auto& page = dynamic_cast<DebriefingStage3&>(*SubMenuScreens.at(2));
    // The credits already include the pay, so it is taken off again: 500 now with 120 paid gives
    // 380.
    page.CheckForPermitUnlocks({payout.level_before, payout.gems_before,
                                MainController::playerdata.availableCredits - payout.coins});
    hasSuggestion = page.offers();
}

void DebriefingScreenController::ShowSubScreen(DebriefingSubScreenNames name) {
    using enum DebriefingSubScreenNames;
    // The first page always leads on, the second only when there is something to suggest, and the
    // third never does.
    const bool has_next = name == Stage1 || (name == Stage2 && hasSuggestion);
    NextB->object().setActive(has_next);
    MainMenuB->object().setActive(!has_next);
    // Two slides running at once would both move the stack.
    slide.stop();
    // Set before the slide starts, since the routine compares the pages with it at its end.
    currentSubScreen = SubMenuScreens.at(static_cast<std::size_t>(name));
    // The new page is made visible before the slide, while the previous one stays visible until
    // the slide is over, so both are seen moving.
    setPageShown(*currentSubScreen, true);
    slide = startRoutine(NextPageButton(static_cast<float>(name) * kPageSpacing));
    currentSubScreen->onOpen();
}

Routine DebriefingScreenController::NextPageButton(float target) {
    // The stack only moves up. For the first page the target is 0, so a stack at rest there skips
    // the loop and just the other pages are hidden.
    for (float y = stageParentGO->localPosition().y; y < target;) {
        // The step follows the frame time: at 60 frames a second, 3000 units a second make 50 a
        // frame.
        y = moveTowards(y, target, kSlideSpeed * timing::delta());
        stageParentGO->setLocalPosition({0, y, 0});
        co_await nextFrame();
    }
    // In a window taller than the spacing, the neighbours would show at its edges.
    for (const Ref<ScreenType>& page : SubMenuScreens)
        setPageShown(*page, page == currentSubScreen);
}

void DebriefingScreenController::setPageShown(const ScreenType& page, bool shown) {
    // Only the transparency changes; the page's object stays active.
    page.object().component<Widget>()->alpha = shown ? 1 : 0;
}

void DebriefingScreenController::onNextButtonPressed() {
    FeatureManager::reportingErrors([this] { currentSubScreen->onNextButtonPressed(); });
}

void DebriefingScreenController::onMainMenuButtonPressed() {
    if (AdScript::instance) AdScript::instance->ShowInterstitial();
    // Player data and permits are serialized before the menu scene is opened.
    FeatureManager::reportingErrors([] {
        PlayerData::SerializedPlayerData();
        MainController::permitController->PermitSerialize();
    });
    MainController::dynamicLoad->Initialize();
    MainController::dynamicLoad->OpenScene(kMenuScene);
}

void DebriefingScreenController::showProfile(int level, int gems) {
    driverLevel->text = std::to_string(level);
    gemLevel->text = std::to_string(gems);
}

}  // namespace velmora
