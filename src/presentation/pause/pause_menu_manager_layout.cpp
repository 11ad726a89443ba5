/*
 * Builds the pause button and the pause menu on two canvases of the same layer, so the menu can be
 * switched as a whole while the corner button is shown and hidden by itself. Both start out of
 * sight: Init shows the button, and pausing enables the menu.
 */
#include "driving/input_controller.h"
#include "presentation/pause/pause_menu_manager.h"
#include "progression/permits/in_trip/collective_permit_inside.h"
#include "theme/theme.h"

namespace velmora {

using namespace theme;

void PauseMenuManager::layOut() {
    Node corner = canvas(object().addChild("PauseCorner"), kPauseLayer);
    pause_btn = iconButton(corner, "PauseButton", "pause")
                    .align(Align::Start, Align::Start)
                    .margin(kMargin, 24)
                    .hidden();

    Node screen = canvas(object().addChild("PauseMenu"), kPauseLayer);
    pauseMenu = screen;
    pauseMenu->setEnabled(false);
    const Dialog pause_dialog = dialog(screen, "PauseDialog", 620);
    Node menu = pause_dialog.card;
    ButtonContainer = menu;
    label(menu, "Paused", Role::Title).centreText();
    resume_btn = button(menu, "ResumeButton", "Resume", "play_arrow").color(kYellow).flat();
    screenshot_btn =
        button(menu, "ScreenshotButton", "Screenshot", "photo_camera").color(kPaper).flat();
    exit_btn = button(menu, "ExitButton", "Quit trip", "logout").color(kPaper).flat();
    permit = object().add<CollectivePermitInside>();
    // The panel is given the veil, not the card that ButtonContainer refers to, so shifting the
    // card aside does not carry the panel along.
    permit->layOut(pause_dialog.veil);
}

}  // namespace velmora
