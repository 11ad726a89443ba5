#pragma once

#include <string>

#include "network/paths/path_look_ahead.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

class TrainController;

enum class AIState {
    run,
    station_stop,
    signalStop,
    approachingStation,
    approchingTrackchanger,
    inTrackchanger
};

/// The driver of a computer-driven train, on its head. It picks a speed from what lies ahead on
/// the path, stops at red signals and at the target platform, and leaves where to go next to the
/// `AITrainAssistant` beside it.
class AITrainManager : public Component {
public:
    /// The locomotive's display name and package id.
    std::string trainRealName;
    int trainId = 0;

    AIState state = AIState::station_stop;
    /// In km/h.
    float speed = 0;
    /// How hard the brakes sound, from 0 to 1.
    float braking = 0;
    /// The train is near the camera: it is heard and its car bodies are placed.
    bool soundActive = true;

    /// The train has come near the camera, or left it.
    Event<bool> soundActiveChanged;
    /// The train, still near, greets the player a few seconds after it came.
    Event<> hornSounded;

    /// `PathLookAhead::kNoDistance` while the train has no path.
    float distanceToStation() const { return station_ahead.distance(); }

    void ReadyToDepart() { state = AIState::run; }
    /// Forgets the items of the leg just run.
    void clearLookAhead();
    void soundActiveFunc(bool active);

protected:
    void Awake() override;
    void Update() override;

private:
    /// A speed to reach, and the km/h a second to lose while above it.
    struct SpeedOrder {
        float target_speed = 0;
        float braking_factor = 0;
    };

    void CheckForTrackItems();
    void SlowSpeeds();
    /// `checkOutofPath` also heeds the last signal seen once the path holds none.
    void CheckForsignal(bool checkOutofPath);
    void checkForStation();
    void ApplySpeeds();
    SpeedOrder speedOrder() const;
    Routine soundHorn();

    Ref<TrainController> trainController;
    PathLookAhead station_ahead{TrackItemType::station};
    PathLookAhead signal_ahead{TrackItemType::Signal};
    float braking_factor = 0;
};

}  // namespace velmora
