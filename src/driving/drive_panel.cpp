/*
 * Keeps a panel's four state flags in step with the drive's events and has its visibility worked
 * out again after each one. The hub and the player's train manager must exist before watchDrive is
 * called.
 */
#include "driving/drive_panel.h"

#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "presentation/pause/pause_menu_manager.h"
#include "presentation/waiting/render_cam_controller.h"

namespace velmora {

void DrivePanel::watchDrive() {
    const auto follow = [this](Event<bool>& event, bool& state) {
        event.add(this, [this, &state](bool value) {
            state = value;
            refreshVisibility();
        });
    };
    Event<bool>& pause = Game::hub().pauseMenuManager->pauseEvent;
    Event<bool>& stop = Game::playerTrainManager->stationStopController->StationStopEvent;
    follow(pause, paused);
    follow(stop, at_station);
    Event<bool>& wait = Game::hub().renderController->renderCamEvent;
    follow(wait, waiting);
    follow(Game::hub().endController->climaxEvent, ended);
    pause.add(this, &DrivePanel::PauseEventFired);
    stop.add(this, &DrivePanel::StationStopEventFired);
    wait.add(this, &DrivePanel::RenderCamEventFired);
    // The events tell of changes; this first call works from the defaults, in which the train is
    // at a station, so underway() starts out false.
    refreshVisibility();
}

}  // namespace velmora
