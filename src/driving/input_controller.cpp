/*
 * Supplies the hub's shared materials and brings the drive's controllers to life once the player's
 * train stands. `initialize()` fetches the cab and the levers from the locomotive, then
 * initialises the controllers one after another, and `MyUpdate()` passes its call on to the
 * levers.
 */
#include "driving/input_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/trip/game_data.h"
#include "driving/controls/cab_controller.h"
#include "driving/controls/driving_controller.h"
#include "driving/game.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/door_script.h"
#include "platform/assets/resources.h"
#include "platform/scene/object.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/display/text_controller.h"
#include "presentation/display/time_data.h"
#include "presentation/hints/help_controller.h"
#include "presentation/passengers/people_manager.h"
#include "presentation/pause/pause_menu_manager.h"
#include "presentation/sound/weather_sound.h"
#include "presentation/waiting/render_cam_controller.h"
#include "presentation/weather/weather_initialiser.h"
#include "progression/agendas/task_controller.h"
#include "progression/feed/message_system.h"
#include "progression/permits/in_trip/permit_access_control.h"
#include "progression/scoring/score_controller.h"
#include "services/camera_to_gallery.h"

namespace velmora {

std::array<Material, 3> InputController::signalLamps() {
    constexpr std::array kColours{Color::hex(0xFF2A1E), Color::hex(0xFFB400), Color::hex(0x1EF08C)};
    constexpr float kHalo = 0.3f;
    std::array<Material, 3> lamps;
    for (std::size_t aspect = 0; aspect < lamps.size(); ++aspect) {
        lamps[aspect].color = kColours[aspect];
        lamps[aspect].unlit = true;
        lamps[aspect].halo = kHalo;
    }
    return lamps;
}

Material InputController::lightBeam() {
    // Black and unlit, it shows nothing but its night emission, faded by the vertices' alpha:
    // a beam comes up with the dusk and adds to what lies under it.
    Material beam;
    // Additive blending of black adds nothing to the picture, so by day the beam is invisible
    // without being switched off.
    beam.color = Color::hex(0x000000);
    beam.unlit = true;
    beam.blend = Blend::Additive;
    beam.two_sided = true;
    beam.night_emission = Color::hex(0xFFE7B8);
    return beam;
}

// Needs `Game::playerTrainManager` with at least one car, as `engineBody()` throws on an empty
// train. `initialised()` turns true as soon as `drivingControls` is set, before the rest has run;
// routines that poll it once a frame still resume only after this function has returned.
void InputController::initialize() {
    // Set before the controllers are initialised, so that they find it true; the locomotive's
    // record may clear it near the end.
    pantographStarting = true;
    const Object& engine = Game::playerTrainManager->engineBody();
    cabController = engine.findChild("CabController")->component<CabController>();
    drivingControls = engine.findChild("DrivingController")->component<DrivingController>();

    helpController->Initialize();
    cameraController->Initialize();
    weatherInitialiser = resources::instantiate("Assets/WeatherInitialiser", object())
                             .component<WeatherInitialiser>();
    weatherInitialiser->Initialize();
    renderController->Inititalize();
    cabController->Initialize();
    drivingControls->Init();
    pauseMenuManager->Init();
    screenShot->Init();
    messageSystem->init();
    textController->Initialize();
    scoreController->Initialize();
    doorScript->Initialize();
    peopleManager->Initialize();
    Game::gameTimeData->Initalize();
    permitAccesssControl->Initialize();
    const Ref<EngineClass> locomotive =
        MainController::allAssetManager->recordOf<EngineClass>(Game::trip().engine_id);
    // A locomotive without a record counts as one that is not for passengers.
    if (!locomotive || locomotive->jobType != JobType::Passenger) pantographStarting = false;
    if (Game::inCareer()) taskController->initialize();
    WeatherSound::forWeather(Game::trip().weather);
}

void InputController::MyUpdate() {
    // Before `initialize()` there are no levers, and the call does nothing.
    if (drivingControls) drivingControls->MyUpdate();
}

}  // namespace velmora
