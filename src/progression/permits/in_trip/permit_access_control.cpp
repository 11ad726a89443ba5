/*
 * Handles a press on something whose permit is not owned. `AssignListener` shows a prompt for a
 * short time; if the permit can be had for gems, pressing the prompt leads through `BuyPermit` to
 * the purchase panel in the pause menu. Once the `PermitController` reports a purchase,
 * `PurchaseCompleted` opens the cab control or shows the camera view that was asked for.
 * `BuyPermit` remembers permit and control for that moment, while a camera view is read from the
 * two public indices.
 */
#include "progression/permits/in_trip/permit_access_control.h"

#include "core/app/main_controller.h"
#include "core/localization/localization_manager.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/cab_object.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/scene/object.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/pause/pause_menu_manager.h"
#include "progression/permits/in_trip/collective_permit_inside.h"
#include "progression/permits/permit_controller.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kPromptSeconds = 2;
/// Below the display and the messages, clear of the door and cab buttons at the bottom.
constexpr float kPromptTop = 240;

}  // namespace

void PermitAccessControl::layOut() {
    using namespace theme;
    const Node screen = canvas(object().addChild("PermitPrompt"), kWaitingLayer);
    container = screen;
    const Node prompt = cardButton(screen, "Prompt").asRow(20).padding(24, 12).height(112);
    prompt.align(Align::Centre, Align::Start).margin(0, kPromptTop, 0, 0);
    button = prompt;
    permitImage = icon(prompt, {}, 60);
    const Node words = column(prompt, "Words", 4).justify(Align::Centre);
    permitName = text(words, "PermitName", Role::Strong);
    const Node line = row(words, "Status", 8);
    status = icon(line, "lock", 30);
    status_Text = text(line, "StatusText", Role::Action).fontSize(26);
    container->setEnabled(false);
}

// Needs the canvas from `layOut`, and a permit controller and pause menu that already exist.
void PermitAccessControl::Initialize() {
    container->setEnabled(false);
    MainController::permitController->purchaseCompleted.add(
        this, &PermitAccessControl::PurchaseCompleted);
    Game::hub().pauseMenuManager->pauseEvent.add(this, &PermitAccessControl::PauseGame);
}

void PermitAccessControl::OnDestroy() {
    // The permit controller is not part of the hub, so its event could otherwise call a destroyed
    // prompt. The test covers a shutdown in which the controller goes first.
    if (MainController::permitController)
        MainController::permitController->purchaseCompleted.remove(this);
}

void PermitAccessControl::AssignListener(Ref<Permit> permit, Ref<CabObject> control) {
    if (!permit) return;
    isavaible = false;
    // An earlier countdown would hide the new prompt too soon. With presses at 0 and 1.5 seconds,
    // the prompt would go at 2 seconds; restarted, it stays until 3.5.
    timetoDisplay.stop();
    container->setEnabled(true);
    permitName->text = permit->title();
    permitImage->sprite = permit->icon;
    timetoDisplay = startRoutine(timerToDisplay());

    // A locked prompt does nothing when pressed.
    button->onClick.clear();
    status->sprite = "lock";
    status->color = theme::kRed;
    status_Text->text = LocalizationManager::GetLocalizedValue("LOCKED");
    const PlayerData& profile = MainController::playerdata;
    // Only a permit with a gem price can turn to "BUY" here; one that costs coins stays marked as
    // locked, whatever the balance.
    if (permit->gems >= 1 && profile.availableGems >= permit->gems &&
        profile.driverLevel >= permit->minimumDriverLevel) {
        isavaible = true;
        status->sprite = "shopping_cart";
        status->color = theme::kGreen;
        status_Text->text = LocalizationManager::GetLocalizedValue("BUY");
        button->onClick.add(this, [this, permit, control] { BuyPermit(permit, control); });
    }
}

Routine PermitAccessControl::timerToDisplay() {
    co_await seconds(kPromptSeconds);
    container->setEnabled(false);
}

// Both pausing and resuming take the prompt away, so the argument does not matter.
void PermitAccessControl::PauseGame([[maybe_unused]] bool ispause) {
    timetoDisplay.stop();
    container->setEnabled(false);
}

void PermitAccessControl::BuyPermit(Ref<Permit> permit, Ref<CabObject> control) {
    // An absent control is stored as well: it replaces that of an earlier press and tells
    // `PurchaseCompleted` that a camera view was meant.
    obj = control;
    _p = permit;
    PauseMenuManager& pause = *Game::hub().pauseMenuManager;
    // `Init` builds its cards from `offered`, so the list is set first.
    pause.permit->offered = {permit};
    pause.permit->Init();
    pause.PauseBtn(true);
}

void PermitAccessControl::PurchaseCompleted() {
    const InputController& hub = Game::hub();
    // The event does not say which permit was bought, so the remembered one is checked for
    // ownership. While the drive is stopping, nothing is opened any more.
    if (!_p || !_p->owned() || hub.endController->stopping()) return;
    // A control whose permit is of the camera category matches neither branch; then only the panel
    // is refreshed.
    if (obj && _p->permitCategory != PermitCategory::Camera) {
        hub.cabController->ComponentControlAccessPurchased(*obj);
    } else if (!obj) {
        hub.cameraController->showAngle(cameraCategoryIndex, cameraIndex);
    }
    hub.pauseMenuManager->permit->refresh();
}

}  // namespace velmora
