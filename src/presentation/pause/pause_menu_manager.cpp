/*
 * Wires the pause menu's buttons and switches the drive between paused and running. Pausing,
 * resuming and quitting all go through PauseBtn, which moves the flag, the corner button, the
 * menu, the time scale and the volume together and only then tells the listeners. Init attaches
 * handlers to buttons that layOut creates, so layOut has to run first.
 */
#include "presentation/pause/pause_menu_manager.h"

#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/audio/listener.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "progression/permits/in_trip/collective_permit_inside.h"
#include "services/ad_script.h"
#include "services/camera_to_gallery.h"

namespace velmora {

void PauseMenuManager::Init() {
    pause_btn->onClick.add(this, [this] { PauseBtn(true); });
    resume_btn->onClick.add(this, [this] { PauseBtn(false); });
    exit_btn->onClick.add(this, &PauseMenuManager::ExitBtn);
    screenshot_btn->onClick.add(this, [] { Game::hub().screenShot->MakeScreenShot(); });
    Game::hub().endController->climaxEvent.add(
        this, [this](bool isClimax) { pause_btn->object().setActive(!isClimax); });
    pause_btn->object().setActive(true);
}

void PauseMenuManager::PauseBtn(bool check) {
    is_pause = check;
    if (is_pause && AdScript::instance) AdScript::instance->bannerHide();
    // Resuming while the trip is already stopping leaves the button hidden.
    pause_btn->object().setActive(!is_pause && !Game::hub().endController->stopping());
    pauseMenu->setEnabled(is_pause);
    timing::setScale(is_pause ? 0 : 1);
    listener::setVolume(is_pause ? 0 : Game::masterVolume);
    if (!is_pause) {
        ButtonContainer->setLocalPosition(Vec3(0));
        permit->container->setActive(false);
    }
    pauseEvent(is_pause);
}

void PauseMenuManager::hideMenu() {
    pauseMenu->setEnabled(false);
}

void PauseMenuManager::ExitBtn() {
    if (AdScript::instance) AdScript::instance->ShowInterstitial();
    // Resuming first sets the time scale back to 1 and restores the volume, so the trip does not
    // end with time stopped.
    PauseBtn(false);
    Game::hub().endController->endGame(TripResult::Quit);
}

}  // namespace velmora
