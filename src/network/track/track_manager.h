#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class PlatformController;
class Spline;
class TrackItem;
class TrackType;
class TrainController;

/// The registry of a drive's network: its main tracks, platforms and trains. Reach it through
/// `TrackChangeTechController::trackManager`. It ends with the drive scene.
class TrackManager : public Component {
public:
    std::vector<Ref<TrackType>> tracks;
    /// In the order in which the heads started.
    std::vector<Ref<TrainController>> train_list;
    std::vector<Ref<PlatformController>> platforms;
    /// The trip is ending: computer-driven trains choose no new speeds.
    bool isStopping = false;

    /// An item on a connecting spline goes into no list. `near`, an item on the same main track,
    /// is where to start looking for its place.
    void AddTrackItem(TrackItem& item, Ref<TrackItem> near = {});
    /// `item_crossed` is named in the log should the removal fail.
    void removeTrackItem(TrackItem& item, Ref<TrackItem> item_crossed = {});
    void AddTrain(TrainController& train);
    /// The first train in `train_list` that is the player's, if any.
    Ref<TrainController> playersTrain() const;

    /// Takes the train out of every queue, clears its path and refreshes all trains.
    void unsubscribeAll(TrainController& train);
    /// Starts a pass that re-checks every path and then lets the trains without one plan. A
    /// request during a pass is dropped: each train's own timer catches up.
    void refreshAllTrains();

    bool checkIfAllPlatformsInitialized() const;
    void calculateTargetsForAllPlatforms();

    /// The item of that platform track which leads towards `destination`, free or not.
    Ref<TrackItem> getStation(int station_id, int destination, int platform_id) const;
    /// A random platform item of a fitting type which leads towards `destination` and has no
    /// train on its track.
    Ref<TrackItem> getStation(int station_id, int destination, PlatformType platform_type) const;
    /// The platform tracks for that traffic which are neither reserved nor occupied.
    int countFreeTracks(int station_id, PlatformType traffic) const;
    /// The stations that can be reached from a platform track, in either direction.
    std::vector<int> getAllPossibleTargets(int station_id, int platform_id) const;
    /// The computer-driven trains that stand at, hold or are bound for a station.
    std::vector<Ref<TrainController>> getAllTrainsInStation(int station_id) const;
    /// Whether one more train may be sent from a station to its neighbour `target` without
    /// filling that with trains which all head one way.
    bool checkDeadLock(int from, int target) const;

protected:
    void Start() override;

private:
    Ref<TrackType> trackOf(Ref<Spline> spline) const;
    std::vector<Ref<PlatformController>> platformsOf(int station_id) const;
    Routine refreshTrains();
    Routine watchProximity();

    RoutineHandle refresh;
    /// `tracks` by spline, made again whenever their number changes.
    mutable std::unordered_map<const Spline*, Ref<TrackType>> track_of_spline;
    mutable std::size_t indexed_tracks = 0;
    /// The player's train once found, and how far `train_list` has been searched for it since a
    /// train last became the player's (trains never leave the list, nor stop being the player's).
    mutable Ref<TrainController> player_train;
    mutable std::size_t player_searched = 0;
    mutable std::uint64_t player_revision = 0;
};

}  // namespace velmora
