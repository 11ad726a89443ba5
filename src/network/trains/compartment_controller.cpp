/*
 * Moves a car's coupling point at the speed given by the head and, for the last car, reports
 * passed points so that they can be released. Near points have their follower placed by the
 * engine; far ones are moved through follow or catchUp.
 */
#include "network/trains/compartment_controller.h"

#include <cmath>

#include "network/paths/train_path_finder.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline_follower.h"

namespace velmora {

void CompartmentController::follow() {
    SplineFollower& follower = *mysplinewalkerdistance;
    // The placing test keeps a point from being stepped twice in a frame, by the engine and here.
    if (!follower.placing() && follower.active()) follower.step(timing::delta());
}

void CompartmentController::catchUp(double position, float speed) {
    SplineFollower& follower = *mysplinewalkerdistance;
    follower.position = position;
    follower.overrun = 0;
    follower.speed = speed;
    // The stored position is set along with the follower's, so the jump leaves no gap between
    // them.
    current_position = static_cast<float>(follower.position);
}

void CompartmentController::MyUpdate(float speed, bool active) {
    SplineFollower& follower = *mysplinewalkerdistance;
    Drive(speed, std::abs(speed), true);
    follower.setPlacing(active);
    // The settling after a connecting spline runs in near frames only; the engine places a moved
    // follower itself.
    if (!active) return;
    // If the count is 3, the follower is refreshed in the third active call, which also brings it
    // to 0.
    if (isTrackChangedLastFrame == 1) follower.refresh();
    if (isTrackChangedLastFrame > 0) --isTrackChangedLastFrame;
}

void CompartmentController::passed(TrackItem& fixed) {
    // Cars further forward stay silent, since the rest of the train is still to come over the
    // points.
    if (!fixed.is(TrackItemType::trackchange) || !isLast()) return;
    if (trainController->isReverse) {
        trainController->reversedOverPoints();
    } else {
        trainController->pathFinder->track_item_crossed(fixed, true);
    }
}

void CompartmentController::leftConnectingTrack(ConnectingTrack& /*left*/, TrackItem& exit) {
    if (isLast()) trainController->pathFinder->track_item_crossed(exit, true);
}

bool CompartmentController::isLast() const {
    // The list of cars must not be empty here, as back() needs an element.
    return trainController->cars.back().get() == this;
}

}  // namespace velmora
