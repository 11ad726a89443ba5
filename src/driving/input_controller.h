#pragma once

#include <array>

#include "platform/graphics/material.h"
#include "platform/scene/component.h"

namespace velmora {

class BoundsController;
class CabController;
class CameraToGallery;
class CheckFrameRate;
class CameraController;
class Canvas;
class DoorScript;
class DrivingController;
class EndController;
class HelpController;
class Indication;
class MessageSystem;
class PauseMenuManager;
class PermitAccessControl;
class PeopleManager;
class RenderCamController;
class ScoreController;
class TaskController;
class TextController;
class WeatherInitialiser;

/// The order in which the drive's canvases lie over one another.
enum DriveLayer : int {
    kDisplayLayer = 10,
    kControlsLayer = 20,
    kWaitingLayer = 30,
    kHintLayer = 40,
    kPauseLayer = 50,
    kScreenshotLayer = 60,
};

/// The hub through which the drive's controllers reach each other, as `Game::hub()`. It lives
/// with the drive scene, and shows nothing until it is initialised.
class InputController : public Component {
public:
    Ref<CameraController> cameraController;
    Ref<ScoreController> scoreController;
    Ref<PauseMenuManager> pauseMenuManager;
    Ref<MessageSystem> messageSystem;
    Ref<TextController> textController;
    Ref<EndController> endController;
    Ref<DoorScript> doorScript;
    Ref<HelpController> helpController;
    Ref<RenderCamController> renderController;
    Ref<Indication> indication;
    Ref<PermitAccessControl> permitAccesssControl;
    /// Initialised in career trips only.
    Ref<TaskController> taskController;
    Ref<CameraToGallery> screenShot;
    Ref<PeopleManager> peopleManager;
    /// Made with the weather, at initialisation.
    Ref<WeatherInitialiser> weatherInitialiser;
    /// Only on the first drive after installation.
    Ref<CheckFrameRate> checkframerate;
    /// These two come with the player's locomotive.
    Ref<DrivingController> drivingControls;
    Ref<CabController> cabController;
    /// The pantographs of a passenger locomotive are still to rise at the start of the trip.
    bool pantographStarting = false;
    /// The lamps of the signals, by aspect: Red, Yellow, Green.
    std::array<Material, 3> signal_mat = signalLamps();
    /// Given to the beams of the locomotives' lamps: light that they throw ahead in the dark.
    Material _lightBeam = lightBeam();

    /// Once the player's train exists. Each controller subscribes to the drive's events as it is
    /// initialised, so they hear of them in this order.
    void initialize();
    bool initialised() const { return static_cast<bool>(drivingControls); }
    void MyUpdate();

private:
    static std::array<Material, 3> signalLamps();
    static Material lightBeam();
};

}  // namespace velmora
