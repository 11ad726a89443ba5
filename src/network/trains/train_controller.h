#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/route_map/route_info.h"
#include "network/trains/train_point.h"
#include "platform/base/event.h"

namespace velmora {

class CompartmentController;
class TrainPathFinder;

/// The head of a train, the player's or a computer-driven one. Each frame its driver sets
/// `current_speed` and calls `MyUpdate`. The head does not read its path: at points it runs the way
/// they lie. It lives as long as the drive.
class TrainController : public TrainPoint {
public:
    /// Track units a second; negative when `direction` is backward.
    float current_speed = 0;
    /// The station that the train is bound for; -1 for none.
    int target_station = -1;
    /// The current leg of a computer-driven train.
    MapDirection mapDirection;
    TrainType trainType = TrainType::passenger;
    /// The kind of platform that the train needs.
    PlatformType platformType = PlatformType::passenger;
    /// Set by `becomePlayer`, and never cleared.
    bool isPlayer = false;
    /// The train is being pushed, with its last car leading.
    bool isReverse = false;
    /// Logs what the interlocking decides for this train.
    bool isLog = false;

    /// By `slotOf` its kind, the nearest item ahead on the head's main track, if any.
    std::array<Ref<TrackItem>, kFixedItemKinds> track_item;
    /// The rear coupling point of each car, the locomotive's first.
    std::vector<Ref<CompartmentController>> cars;
    Ref<TrainPathFinder> pathFinder;

    /// The head has left a connecting track whose points were not set for it.
    Event<> trainDerail;
    /// The head is passing a signal, which still shows the aspect that it had for the train.
    Event<Ref<TrackItem>> trainSignalCrossed;
    /// The leading car of a reversing train has reached points, which ends the player's trip.
    Event<> reversedOverPoints;

    Ref<TrainController> train() override { return this; }

    /// Makes this the player's train.
    void becomePlayer();
    /// Counts the trains that became the player's.
    static std::uint64_t playerRevision() { return player_revision; }

    /// Sets `current_speed` from km/h.
    void setSpeed(float kmh) { current_speed = kmh * kUnitsPerKmh * signOf(direction); }
    /// One frame of motion for the head and its cars. The cars of a train that is not `active`, one
    /// far from the camera, move without being placed.
    void MyUpdate(bool active = true);
    /// The cab's forward/reverse command. The head stays the head.
    void reverseTrain();
    /// Empties the four slots and the head's and every car's next item.
    void FlushNextTrackItems();
    /// Whether the head or any car is on a connecting spline.
    bool checkIfConnectingSpline() const;
    /// Puts each car point back at its car's length behind the point before it, wherever the two
    /// are on one spline.
    void ReassigningPosition();
    /// From the head to the last car's rear coupling.
    float length() const;
    /// The cars of a far train skip the frames in which none of them can reach an item; this
    /// gives them the steps that they skipped. Whatever reads or moves their points calls it first.
    void catchUpCars();

protected:
    void Awake() override;
    void Start() override;
    void passed(TrackItem& fixed) override;
    void leftConnectingTrack(ConnectingTrack& left, TrackItem& exit) override;

private:
    void detectNextTrackItems();
    void reportPoints(TrackItem& points);

    /// The `nextTrackItem` from which `track_item` was filled.
    Ref<TrackItem> looked_ahead_from;

    /// What the respacing and the catching up need of a car of a far train, kept together.
    struct CarPlace {
        /// Where its follower would stand by now.
        double position = 0;
        Ref<Spline> track;
        float gap = 0;
        bool backward = false;
        Direction heading = Direction::forward;
    };

    /// Notes each car's place once the head has driven them far, and gives how far every car can
    /// run before one of them might pass an item or leave a connecting spline; 0 when unknown.
    float noteCarPlaces();
    /// Whether the respacing would leave every car where `car_places` has it.
    bool spacingHolds() const;

    float cars_room = 0;
    float cars_run = 0;
    std::vector<CarPlace> car_places;
    /// The cars' followers are behind `car_places`.
    bool cars_lag = false;
    /// The speed, without sign, that the cars were last given.
    float car_speed = 0;
    /// The cars were last driven far from the camera, and do not place their objects.
    bool cars_far = false;

    static inline std::uint64_t player_revision = 0;
};

}  // namespace velmora
