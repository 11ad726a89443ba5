#pragma once

#include <vector>

#include "driving/drive_panel.h"
#include "driving/stock/door_type.h"
#include "platform/base/event.h"

namespace velmora {

class AudioSource;
class Button;
class Canvas;
class Image;

/// The widgets of the door panel.
struct DoorControl {
    Ref<Canvas> container;
    Ref<Button> DoorB;
    Ref<Object> doorOpen;
    Ref<Object> doorClose;
    Ref<Image> statusBand;
    Ref<Object> statusBox;
    /// Each bar with its caption, and the image that fills it.
    Ref<Object> detrain;
    Ref<Image> detrainProgress;
    Ref<Object> entrain;
    Ref<Image> entrainProgress;
    Ref<Object> completedTick;
    Ref<AudioSource> doorSoundOpen;
};

/// The doors of the player's train and the work at them: opening in time, alighting and boarding,
/// closing before departure. It lives in the hub, and does nothing for a train without passengers.
class DoorScript : public DrivePanel {
public:
    /// The door work of this stop is over, so the train may be sent on.
    bool DoorTaskHandled = false;
    DoorState MainDoorState = DoorState::close;
    /// The doors on the platform side.
    std::vector<Ref<DoorType>> activeDoorSide;
    /// Raised every frame while the train moves.
    Event<> DoorOpen_CloseEvent;

    void layOut();
    void Initialize();
    /// Opens or closes the doors while the train stands.
    void DoorButtonPress();

private:
    void Update() override;
    void refreshVisibility() override;
    void StationStopEventFired(bool isStopped) override;

    void PrepareToOpenDoor();
    Routine DoorBehaviourAtStation();
    Routine waitForOpening();
    Routine StartWaitCounter();
    void DoorAutomaticallyControl();
    Routine moveDoors(bool opening);
    void DoorButtonVisualRefresh(bool opening);

    DoorControl doorControl;
    bool has_passengers = false;
    bool closing = false;
    bool charged_for_open_doors = false;
};

}  // namespace velmora
