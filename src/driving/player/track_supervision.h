#pragma once

#include <array>
#include <optional>

#include "network/network_types.h"
#include "network/paths/path_look_ahead.h"
#include "platform/scene/component.h"

namespace velmora {

class PlayerTrainManager;
class TrainController;

enum class TrainStoppingStatus { approachingStation, approachingRange, withinRange, stopped };

/// Watches the track ahead of the player's train: it fills the display's rows, runs the approach
/// to the platform, and charges for speeding, red signals, missed stations and buffer stops. It
/// lives beside the driving model.
class TrackSupervision : public Component {
public:
    /// Half the length of the stretch in which a halt counts as a stop.
    static constexpr float stoppingRange = 30;

    explicit TrackSupervision(PlayerTrainManager& model) : player(model) {}

    /// Once the hub is initialised.
    void begin();
    /// From a stop until the next path is found, nothing ahead is watched.
    void rest() { StationChangeActivitiesCheck = false; }
    void CheckForTrackItems();
    /// The train has come to rest, or started to move.
    void noteRest(bool at_rest);

    /// The next signal of the path, or of the track where there is no path; absent for none.
    Ref<TrackItem> signalAhead() const;
    float distanceToSignal() const;

private:
    TrainController& train() const;
    const PathLookAhead& ahead(TrackItemType kind) const { return look_ahead[slotOf(kind)]; }
    /// The next item of that kind by the head's own look along its track, and how far it is.
    Ref<TrackItem> onOwnTrack(TrackItemType kind) const;
    float distanceOnOwnTrack(const TrackItem& item) const;
    void lookAfresh();

    float distanceToPlatform() const;
    void CheckForStation();
    void followApproach(float distance);
    float brakingHintDistance() const;
    void CheckForSignal();
    void CheckForTrackChange();
    void getDistanceToSpeedLimit();
    Routine SpeedLimitCheck();
    Routine ReverseBufferCheck();

    void onTrackItemCrossed(Ref<TrackItem> item);
    void onTrackItemCrossedInPath(Ref<TrackItem> item);
    Routine followNewPath();
    Routine leaveAfterWandering();
    bool isBufferStop(const TrackItem& item) const;
    void BufferCrash();

    PlayerTrainManager& player;
    std::array<PathLookAhead, kFixedItemKinds> look_ahead{
        PathLookAhead(TrackItemType::trackchange), PathLookAhead(TrackItemType::speedlimit),
        PathLookAhead(TrackItemType::station), PathLookAhead(TrackItemType::Signal)};
    bool StationChangeActivitiesCheck = false;
    TrainStoppingStatus tStatus = TrainStoppingStatus::approachingStation;
    /// In the display's unit; nothing before the first is read, and in front of a buffer stop.
    std::optional<int> current_speedlimit;
    /// The aspect on the display's lamp.
    std::optional<SignalState> stored_state;
    bool overspeeding = false;
    bool withinSignalRange = false;
    bool showing_points = false;
    RoutineHandle wandering;
};

}  // namespace velmora
