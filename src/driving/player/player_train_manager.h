#pragma once

#include <optional>
#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class CompartmentData;
class EnginePowerCalculation;
class StationStopController;
class TrackSupervision;
class TrainSoundManager;
class TrainController;
class WheelData;

enum class PlayerState { running, stopping };
enum class GameState { playing, gameover };
enum class PlayerPathStatus { no_path, in_path, station_missed, signal_missed };

/// The driving model of the player's train, on its head for as long as the drive lasts. Each frame
/// it turns the levers into a speed, moves the train, and has the track ahead supervised.
class PlayerTrainManager : public Component {
public:
    /// In km/h, without sign.
    static inline float speed = 0;
    static inline int maxspeed = 200;
    /// The top speed of the trip.
    static inline int speedData = 0;
    /// The finger is in a margin of the screen, where the controls are.
    static inline bool isOutPos = false;
    /// With the one lever, at or below this it brakes fully.
    static constexpr float kClosedThrottle = 0.03f;

    PlayerState state = PlayerState::stopping;
    GameState gameState = GameState::playing;
    PlayerPathStatus playerPathStatus = PlayerPathStatus::no_path;

    Ref<TrainController> trainController;
    Ref<StationStopController> stationStopController;
    Ref<TrackSupervision> supervision;
    /// The locomotive's sound, once the train is built.
    Ref<TrainSoundManager> soundManager;

    /// The car bodies, the locomotive's first.
    const std::vector<Ref<CompartmentData>>& cars() const;
    Object& engineBody() const;
    /// Past the platform, or past a red signal: the next points end the trip.
    bool offPath() const {
        return playerPathStatus == PlayerPathStatus::station_missed ||
               playerPathStatus == PlayerPathStatus::signal_missed;
    }

    /// The track, in units, that the full brake needs to slow the train to `to_kmh`; 0 before the
    /// locomotive is on.
    float brakingDistance(float to_kmh) const;
    /// Stops the train dead, and lets it move again only in the other direction.
    void stopAtBuffer();
    /// Opens the drive scene anew, for a leg on another route.
    static Routine SceneReload();

private:
    void Awake() override;
    void Update() override;
    Routine begin();
    Routine ReassigningPositionLoop();
    void ApplySpeeds();
    void SpeedChangeFunc(bool at_rest);
    void WheelRotationUpdate();

    Ref<EnginePowerCalculation> powerCalculator;
    std::vector<Ref<WheelData>> wheel_sets;
    std::optional<Direction> blocked_by_buffer;
    bool instantiated = false;
};

}  // namespace velmora
