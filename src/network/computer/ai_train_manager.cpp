/*
 * Drives a computer-controlled train frame by frame. `Update` first works out a driving state from
 * the path, points, signals and platforms ahead, then turns that state into a target speed and a
 * braking rate, and finally lets the `TrainController` move the train. `state` is the link between
 * the two halves: the checks write it and `speedOrder` reads it. On reaching the target the driver
 * calls the `AITrainAssistant` on the same object, which clears the look-ahead before the next
 * leg.
 */
#include "network/computer/ai_train_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "network/assembly/rolling_stock.h"
#include "network/computer/ai_train_assistant.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/physical_position.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "services/feature_manager.h"

namespace velmora {
namespace {

// Speeds are in km/h, and their changes in km/h a second.
constexpr float kCruiseNearCamera = 95;
constexpr float kCruiseFarAway = 100;
constexpr float kSpeedBeforePoints = 40;
constexpr float kSpeedOverPoints = 30;
constexpr float kStandstill = 1;
constexpr float kAcceleration = 3;
constexpr float kGentleBraking = 2;
// Braking is speed times this, divided by the room left, so it grows as the item gets near.
constexpr float kBrakingGain = 12;
// Keeps the divisor above zero once the train is closer than a band's offset.
constexpr float kShortestBrakingDistance = 2;
constexpr float kBrakeSound = 0.2f;

constexpr float kPointsRange = 100;
constexpr float kSignalRange = 200;
constexpr float kStationRange = 350;
constexpr float kStoppingRange = 50;

constexpr float kHornDelay = 5;
constexpr int kFramesPerRespacing = 3;

/// Farther than `beyond` from an item, aim to be down to `speed` at `offset` before it.
struct ApproachBand {
    float beyond;
    float speed;
    float offset;
};

// Bands run from far to near because the first match wins. The last one starts at -1 so that a
// distance of 0 still finds a band.
constexpr std::array<ApproachBand, 5> kStationApproach{
    {{200, 80, 200}, {100, 65, 100}, {60, 40, 30}, {15, 25, 15}, {-1, 0, 5}}};
constexpr std::array<ApproachBand, 2> kSignalApproach{{{30, 10, 30}, {-1, 0, 15}}};
constexpr std::array<ApproachBand, 1> kStationStop{{{-1, 0, 10}}};

}  // namespace

// Gives each car body a way back to its driver. `TrainPattern` must be filled by now, so this
// component belongs on a finished train.
void AITrainManager::Awake() {
    trainController = object().component<TrainController>();
    for (const Ref<CompartmentData>& car : object().component<TrainData>()->TrainPattern) {
        car->object().component<PhysicalPosition>()->aitrainmanager = this;
    }
}

// The order matters: state, then speed, then movement, so that a signal turning Red acts in the
// same frame. An exception ends this frame's steps and is reported, and the next frame starts
// afresh.
void AITrainManager::Update() {
    try {
        CheckForTrackItems();
        ApplySpeeds();
        trainController->MyUpdate(soundActive);
        if (timing::frame() % kFramesPerRespacing == 0) trainController->ReassigningPosition();
    } catch (const std::exception& failure) {
        FeatureManager::handleException(failure.what());
    }
}

void AITrainManager::CheckForTrackItems() {
    // Keeps the head's own track item in step with where the train really is.
    trainController->item->track_position = trainController->current_position;
    // Without a path there is nothing to drive along, so the train is held as at a station.
    if (!trainController->pathFinder->selected_path) {
        state = AIState::station_stop;
        return;
    }
    station_ahead.update(*trainController);
    signal_ahead.update(*trainController);
    // The look-aheads stay current during a stop, but none of the checks below may end it.
    if (state == AIState::station_stop) return;
    SlowSpeeds();
    CheckForsignal(true);
    const bool nears_platform =
        trainController->pathFinder->completion_state == PathCompletionState::full_path &&
        (state == AIState::run || state == AIState::approachingStation);
    checkForStation();
    if (nears_platform) CheckForsignal(false);
}

// Points slow the train if they are set to switch and lie within 100, on either side of the head.
// They take over from `run` alone, so a signal or station stop already under way keeps its
// stricter speeds.
void AITrainManager::SlowSpeeds() {
    const TrainController& train = *trainController;
    if (state == AIState::approchingTrackchanger && train.checkIfConnectingSpline()) {
        state = AIState::inTrackchanger;
        return;
    }
    const Ref<TrackItem> points = train.track_item[slotOf(TrackItemType::trackchange)];
    if (points && points->connectingTrack()->switchTracks &&
        std::abs(train.current_position - points->track_position) < kPointsRange) {
        if (state == AIState::run) state = AIState::approchingTrackchanger;
    } else if (state == AIState::inTrackchanger || state == AIState::approchingTrackchanger) {
        // Points that lay for another train can be passed without ever turning off.
        state = AIState::run;
    }
}

// Holds the train for a Red signal closer than 200, and sends it back to `run` when the signal
// clears. The signal comes from the path if there is one there, otherwise from the look-ahead.
void AITrainManager::CheckForsignal(bool checkOutofPath) {
    const TrainPathFinder& finder = *trainController->pathFinder;
    const Ref<TrackItem> signal = finder.getNextSignalItem();
    float distance = PathLookAhead::kNoDistance;
    if (signal) {
        // The look-ahead still follows another signal, so it is set to this one before
        // `speedOrder` measures braking distance with it.
        if (signal != signal_ahead.item()) {
            signal_ahead.clear();
            signal_ahead.update(*trainController);
        }
        if (signal->signal()->state() != SignalState::Red) {
            if (state == AIState::signalStop && checkOutofPath) state = AIState::run;
            return;
        }
        distance = finder.getDistanceToItem(signal);
    } else {
        // A signal that has left the path, which ends short of the next one, still holds the
        // train while it shows Red.
        const Ref<TrackItem> stored = signal_ahead.item();
        if (!stored || !checkOutofPath || stored->signal()->state() != SignalState::Red) {
            if (state == AIState::signalStop) state = AIState::run;
            return;
        }
        distance = signal_ahead.distance();
    }
    // This overrides the approach to points or a platform, but not a stop already made.
    if (distance < kSignalRange && state != AIState::station_stop) state = AIState::signalStop;
}

// A platform counts if the path is complete and the platform serves the train's direction and
// target station, so other stations are passed without stopping.
void AITrainManager::checkForStation() {
    const TrainController& train = *trainController;
    const Ref<TrackItem> station = train.pathFinder->getNextStationItem();
    const float distance = station_ahead.distance();
    if (train.pathFinder->completion_state != PathCompletionState::full_path || !station ||
        station->platform()->direction != train.direction ||
        station->platform()->station_id != train.target_station || distance >= kStationRange) {
        return;
    }
    // Points beyond the platform must not keep the driver from stopping at it.
    const bool at_platform = state != AIState::signalStop && distance < kPointsRange;
    if (state == AIState::run || at_platform) state = AIState::approachingStation;
    // The stop is complete at under 1 km/h within 50 of the platform's item. Setting
    // `station_stop` also keeps the assistant from being told twice, as later frames return before
    // this check.
    if (state == AIState::approachingStation && speed < kStandstill && distance < kStoppingRange) {
        speed = 0;
        state = AIState::station_stop;
        object().component<AITrainAssistant>()->reachedStation();
    }
}

// For a station 80 ahead at 60 km/h, the band beyond 60 applies: target 40, offset 30. The room is
// 50, so braking is 60 * 12 / 50 = 14.4 km/h a second.
AITrainManager::SpeedOrder AITrainManager::speedOrder() const {
    const auto approach = [this](std::span<const ApproachBand> bands, const PathLookAhead& ahead) {
        // With no item stored the distance is 0, which picks the last band and so a target speed
        // of 0.
        const float distance = ahead.item() ? std::trunc(ahead.distance()) : 0;
        const ApproachBand& band =
            *std::ranges::find_if(bands, [&](const auto& each) { return distance > each.beyond; });
        const float room = std::max(distance - band.offset, kShortestBrakingDistance);
        return SpeedOrder{band.speed, speed * kBrakingGain / room};
    };
    switch (state) {
        case AIState::station_stop: return approach(kStationStop, station_ahead);
        case AIState::signalStop: return approach(kSignalApproach, signal_ahead);
        case AIState::approachingStation: return approach(kStationApproach, station_ahead);
        case AIState::approchingTrackchanger: return {kSpeedBeforePoints, kGentleBraking};
        case AIState::inTrackchanger: return {kSpeedOverPoints, kGentleBraking};
        case AIState::run: break;
    }
    return {soundActive ? kCruiseNearCamera : kCruiseFarAway, kGentleBraking};
}

void AITrainManager::ApplySpeeds() {
    const float delta = timing::delta();
    // When everything is being stopped, the state no longer counts and the train slows at the
    // braking rate it last had.
    if (TrackChangeTechController::trackManager->isStopping) {
        speed = moveTowards(speed, 0, delta * braking_factor);
    } else {
        const SpeedOrder order = speedOrder();
        const bool too_fast = speed > order.target_speed;
        braking = too_fast ? kBrakeSound : 0;
        // A train that holds its speed keeps its braking, with which it slows when a trip ends.
        braking_factor = speed < order.target_speed ? 0 : order.braking_factor;
        // The speed moves towards the target without passing it, at 3 km/h a second when gaining
        // and at the ordered braking rate when losing.
        speed = moveTowards(speed, order.target_speed,
                            delta * (too_fast ? braking_factor : kAcceleration));
        // Ends the last crawl below 1 km/h, so that a stopping train really comes to rest.
        if (order.target_speed == 0 && speed < kStandstill) speed = 0;
    }
    trainController->setSpeed(speed);
}

void AITrainManager::clearLookAhead() {
    station_ahead.clear();
    signal_ahead.clear();
}

// Repeated calls with the same value do nothing, so listeners hear of changes alone. The flag also
// lowers the cruising speed from 100 to 95.
void AITrainManager::soundActiveFunc(bool active) {
    if (active == soundActive) return;
    soundActive = active;
    soundActiveChanged(active);
    if (active) startRoutine(soundHorn());
}

Routine AITrainManager::soundHorn() {
    co_await seconds(kHornDelay);
    // The sound may have been switched off during the five seconds, so the flag is checked again.
    if (soundActive) hornSounded();
}

}  // namespace velmora
