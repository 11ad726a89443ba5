/*
 * Runs the career screen as a shell around its three pages, with one of them active at a time.
 * Opening it generates the scenarios, hides the pages and starts on the map. The side buttons lead
 * to ButtonClicked, which either switches the page through ShowSubScreen or leaves for the permit
 * shop. ShowSubScreen closes the old page before it opens the new one, and remembers which page
 * came before.
 */
#include "menus/career/career_screen_controller.h"

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "driving/scenery/load_route_assets.h"
#include "menus/career/career_map_screen_controller.h"
#include "platform/base/math.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/ui/button.h"
#include "progression/career/career_generation.h"
#include "progression/permits/permit_controller.h"
#include "progression/permits/shop/permit_screen_controller.h"
#include "theme/controls.h"

namespace velmora {

namespace {

constexpr int kShopButton = 2;
/// The share of the slide made in a frame at 60 frames a second.
constexpr float kSlideStep = 0.035f * 60;

}  // namespace

CareerScreenController& CareerPage::shell() const {
    return *object().componentInParents<CareerScreenController>();
}

// The share covered grows by 2.1 a second whatever the frame rate, so the slide takes 1 / 2.1, or
// about 0.48 seconds.
Routine CareerPage::slideIn(float from) {
    for (float done = 0; done < 1; done += timing::delta() * kSlideStep) {
        object().setLocalPosition({lerp(from, 0.0f, done), 0, 0});
        co_await nextFrame();
    }
    // The loop ends once the share reaches 1 without showing that position, so the page is put
    // exactly in its place here.
    object().setLocalPosition(Vec3(0));
}

void CareerScreenController::Awake() {
    for (std::size_t index = 0; index < careerCategoryButtons.size(); ++index) {
        careerCategoryButtons[index]->onClick.add(
            [this, index] { ButtonClicked(static_cast<int>(index)); });
    }
}

ScreenType& CareerScreenController::page(CareerSubScreenNames name) const {
    return *SubMenuScreens.at(static_cast<std::size_t>(name));
}

void CareerScreenController::onOpen() {
    LoadRouteAssets::isAnalytics = true;
    menuFrame().extitContainer->setActive(false);
    menuFrame().showBars("CAREER");
    careerGeneration->GenerateLevels();
    MainController::AnalyticsScreen("Career ", "CareerMapScreen");

    for (const Ref<ScreenType>& sub : SubMenuScreens) sub->object().setActive(false);
    // Without this, a map left on show by the last visit would meet the early return in
    // ShowSubScreen and would not be opened again.
    currentSubScreen = nullptr;
    currentCareerSubMenu = previous_page = CareerSubScreenNames::map;
    ShowSubScreen(CareerSubScreenNames::map);
    if (std::exchange(fromPermit, false)) {
        ButtonClicked(1);
    } else {
        ChangeButtonColor(0);
    }
    MainController::dynamicLoad->CloseLoadingScreen();
}

void CareerScreenController::onClose() {
    if (currentSubScreen) currentSubScreen->onClose();
}

void CareerScreenController::ShowSubScreen(CareerSubScreenNames name) {
    ScreenType& next = page(name);
    previous_page = currentCareerSubMenu;
    currentCareerSubMenu = name;
    previousSubScreen = currentSubScreen;
    // The page records are already updated here: asking for the page on show makes it its own
    // previous page, but neither closes nor reopens it.
    if (currentSubScreen == Ref<ScreenType>(next)) return;
    if (previousSubScreen) {
        previousSubScreen->onClose();
        previousSubScreen->object().setActive(false);
    }
    currentSubScreen = next;
    next.object().setActive(true);
    next.onOpen();
}

void CareerScreenController::ButtonClicked(int index) {
    // Has to come before the cast below, because 2 is also the value of conformation: a side
    // button does not lead to that page.
    if (index >= kShopButton) {
        // Entered from the side panel, the shop returns to the career.
        PermitScreenController::previousScreenValue = kFromCareer;
        menuFrame().ShowScreen(ScreenNames::permit);
        return;
    }
    ShowSubScreen(static_cast<CareerSubScreenNames>(index));
    ChangeButtonColor(index);
}

void CareerScreenController::ChangeButtonColor(int index) {
    theme::selectOnly(careerCategoryButtons, index);
}

void CareerScreenController::onBackButtonPressed() {
    if (currentCareerSubMenu != CareerSubScreenNames::map) {
        ButtonClicked(0);
    } else {
        menuFrame().askToLeave("ZRL_Quit", [] { menuFrame().ShowScreen(ScreenNames::mainmenu); });
    }
    PlayerData::SerializedPlayerData();
}

void CareerScreenController::onNextButtonPressed() {
    dynamic_cast<CareerMapScreenController&>(page(CareerSubScreenNames::map)).OnNextClicked();
}

}  // namespace velmora
