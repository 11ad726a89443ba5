/*
 * Runs the head of a train once a frame and brings its cars along. MyUpdate drives the head
 * through TrainPoint::Drive, which calls back into passed and leftConnectingTrack as the head
 * meets items, and then drives the cars. While the train is far from the camera, the cars' steps
 * may only be added up in car_places, with cars_lag marking that their followers are behind.
 * catchUpCars ends that state, so reversing, flushing and respacing call it before they touch a
 * car.
 */
#include "network/trains/train_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "network/paths/train_path_finder.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/compartment_controller.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"

namespace velmora {
namespace {

constexpr double kSpacingTolerance = 0.001;

/// Where a car `gap` behind a point at `position`, heading `heading`, belongs.
double spacedBehind(double position, Direction heading, bool reversed, float gap) {
    // Reversing flips the heading and isReverse together, so the two signs cancel and the cars
    // stay on the same side of the head: with the point at 100 and a gap of 20, forward and not
    // reversed gives 80, and so does backward and reversed.
    const float facing = signOf(heading) * (reversed ? -1.0f : 1.0f);
    return position - facing * gap;
}

}  // namespace

void TrainController::Awake() {
    TrainPoint::Awake();
    pathFinder = object().add<TrainPathFinder>(*this);
}

void TrainController::Start() {
    TrackChangeTechController::trackManager->AddTrain(*this);
}

void TrainController::becomePlayer() {
    if (!std::exchange(isPlayer, true)) ++player_revision;
}

void TrainController::MyUpdate(bool active) {
    log::guarded("Exception in Train Controller", [this, active] {
        const bool held_at_track_end = !is_connecting_spline && mysplinewalkerdistance->overrun > 0;
        // The step that the engine would have given each car's follower in this frame.
        const float car_step = timing::delta() * car_speed;
        // Skipping ends before the run uses up the room: with a room of 39.5 and 39 run, a step of
        // 0.4 is still skipped, but the next would make 39.8 and the cars are driven again. A head
        // held at the track's end rules skipping out, since the noted places would run on while it
        // stands still.
        const bool cars_skip =
            !active && cars_far && !held_at_track_end && cars_run + car_step < cars_room;
        if (cars_skip) {
            for (CarPlace& place : car_places)
                place.position += place.backward ? -car_step : car_step;
            cars_run += car_step;
            cars_lag = true;
        } else {
            catchUpCars();
            for (const Ref<CompartmentController>& car : cars) car->follow();
        }
        if (held_at_track_end) ReassigningPosition();
        Drive(current_speed, current_speed);
        detectNextTrackItems();
        car_speed = std::abs(current_speed);
        if (cars_skip) return;
        for (const Ref<CompartmentController>& car : cars) car->MyUpdate(current_speed, active);
        cars_far = !active;
        cars_run = 0;
        // Measured only after the cars have been driven, so that the noted places match their
        // followers; 0 for an active train keeps the next frame from skipping.
        cars_room = cars_far ? noteCarPlaces() : 0;
    });
}

float TrainController::noteCarPlaces() {
    // Positions are compared in single precision, far along a line to a few thousandths.
    constexpr float kMargin = 0.5f;
    float room = std::numeric_limits<float>::max();
    car_places.clear();
    for (const Ref<CompartmentController>& car : cars) {
        const SplineFollower& follower = *car->mysplinewalkerdistance;
        // A follower with another speed than car_speed would part from its noted place, so the
        // cars are driven every frame until the speeds agree.
        if (follower.speed != car_speed) return 0;
        room = std::min(room, car->roomAhead());
        car_places.push_back({follower.position, car->current_track, car->gap, follower.backward,
                              car->travelDirection()});
    }
    return room - kMargin;
}

void TrainController::catchUpCars() {
    // Whoever asked may move a car now: they are driven again before they skip any more frames.
    cars_room = 0;
    // The flag lets car_places be applied only once; a later call finds it cleared and leaves
    // alone cars that have moved since.
    if (!std::exchange(cars_lag, false)) return;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        cars[i]->catchUp(car_places[i].position, car_speed);
    }
}

// Works on car_places because the cars' own followers are behind while they lag. Each car is
// measured from the noted place of the one before it, the first from the head's live follower;
// neighbours on different splines are not compared.
bool TrainController::spacingHolds() const {
    Ref<Spline> ahead_track = current_track;
    double ahead_position = mysplinewalkerdistance->position;
    Direction ahead_heading = travelDirection();
    for (const CarPlace& place : car_places) {
        if (place.track == ahead_track) {
            const double wanted = spacedBehind(ahead_position, ahead_heading, isReverse, place.gap);
            if (std::abs(place.position - wanted) > kSpacingTolerance) return false;
        }
        ahead_track = place.track;
        ahead_position = place.position;
        ahead_heading = place.heading;
    }
    return true;
}

void TrainController::detectNextTrackItems() {
    if (nextTrackItem == looked_ahead_from) return;
    looked_ahead_from = nextTrackItem;
    track_item = {};
    // Once every slot is filled the items farther on change nothing.
    std::size_t empty_slots = kFixedItemKinds;
    for (Ref<TrackItem> ahead = nextTrackItem; ahead && empty_slots > 0;
         ahead = ahead->nextFixedItem(direction)) {
        Ref<TrackItem>& slot = track_item.at(slotOf(ahead->trackItemType));
        if (!slot) {
            slot = ahead;
            --empty_slots;
        }
    }
}

void TrainController::passed(TrackItem& fixed) {
    if (fixed.is(TrackItemType::trackchange)) {
        reportPoints(fixed);
        return;
    }
    if (fixed.is(TrackItemType::Signal)) trainSignalCrossed(fixed);
    pathFinder->track_item_crossed(fixed, false);
}

void TrainController::leftConnectingTrack(ConnectingTrack& left, TrackItem& exit) {
    // The point may have turned its direction round on leaving the connecting track, so the speed
    // gets its sign anew.
    current_speed = std::abs(current_speed) * signOf(direction);
    // Read before reportPoints, which may release the points and so change the answer.
    const bool was_set = left.isSetAt(left.endOf(exit));
    reportPoints(exit);
    if (!was_set) trainDerail();
}

void TrainController::reportPoints(TrackItem& points) {
    // Whichever point of the train comes last releases them.
    if (isReverse || cars.empty()) {
        pathFinder->track_item_crossed(points, false);
    } else {
        pathFinder->itemCrossed(points);
    }
}

void TrainController::reverseTrain() {
    catchUpCars();
    isReverse = !isReverse;
    swapDirection();
    for (const Ref<CompartmentController>& car : cars) car->swapDirection();
    FlushNextTrackItems();
}

void TrainController::FlushNextTrackItems() {
    catchUpCars();
    track_item = {};
    looked_ahead_from = {};
    flushValues();
    for (const Ref<CompartmentController>& car : cars) car->flushValues();
}

bool TrainController::checkIfConnectingSpline() const {
    return is_connecting_spline ||
           std::ranges::any_of(cars, [](const auto& car) { return car->is_connecting_spline; });
}

void TrainController::ReassigningPosition() {
    // Cars that lag can stay so while none of them would move.
    if (cars_lag && spacingHolds()) return;
    catchUpCars();
    // The cars are corrected in order from the head, so each is measured from a point already put
    // right: with a forward head at 100 and gaps of 20, cars at 81 and 61 move to 80 and then 60.
    const TrainPoint* ahead = this;
    for (const Ref<CompartmentController>& car : cars) {
        if (car->current_track == ahead->current_track) {
            const double wanted = spacedBehind(ahead->mysplinewalkerdistance->position,
                                               ahead->travelDirection(), isReverse, car->gap);
            const double drift = std::abs(car->mysplinewalkerdistance->position - wanted);
            if (drift > kSpacingTolerance) {
                car->placeAt(wanted);
                cars_room = 0;
            }
        }
        ahead = car.get();
    }
}

float TrainController::length() const {
    float total = 0;
    for (const Ref<CompartmentController>& car : cars) total += car->gap;
    return total;
}

}  // namespace velmora
