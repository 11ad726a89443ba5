/*
 * Keeps a point of a train in step with the follower that moves it. Each frame Drive reads the
 * follower's position and sets its next speed; a point on a connecting spline may then return to a
 * main track through changedTrack, and one on a main track passes the items it has run over, where
 * changeTrack may turn it off. Both turns go through moveOnto, which sets spline, heading and
 * position together. The point's item is out of the main track's list while the point is on a
 * connecting spline.
 */
#include "network/trains/train_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "platform/scene/object.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"

namespace velmora {
namespace {

// A point leaves a connecting spline a little before its end, and the earlier the faster it runs.
constexpr float kSpeedPerExitUnit = 4.5f;
constexpr float kShortestExit = 0.75f;
constexpr float kLongestExit = 2;
/// A point never enters a connecting spline right at its end.
constexpr double kShortestEntry = 0.01;
constexpr int kSettlingFrames = 2;
constexpr double kHundredths = 100;

double toHundredths(double value) {
    return std::floor(value * kHundredths) / kHundredths;
}

TrackManager& network() {
    return *TrackChangeTechController::trackManager;
}

}  // namespace

void TrainPoint::Awake() {
    mysplinewalkerdistance = object().component<SplineFollower>();
    item = object().component<TrackItem>();
    moveOnto(mysplinewalkerdistance->spline, mysplinewalkerdistance->position);
}

float TrainPoint::distanceToExit() const {
    return connecting_spline_direction == Direction::forward
               ? current_track->length() - current_position
               : current_position;
}

float TrainPoint::roomAhead() const {
    // The longest exit is taken off because the speed, and with it the exit distance, may still
    // rise: 10 units from the end leave a room of 8.
    if (is_connecting_spline) return distanceToExit() - kLongestExit;
    if (!nextTrackItem) return 0;
    return (nextTrackItem->track_position - current_position) * signOf(direction);
}

void TrainPoint::SetDirection(Direction heading) {
    direction = heading;
    // On a connecting spline the follower obeys the spline's direction, so is_connecting_spline
    // and connecting_spline_direction must be set before moveOnto comes here.
    mysplinewalkerdistance->backward = travelDirection() == Direction::backward;
    nextTrackItem = {};
}

void TrainPoint::swapDirection() {
    connecting_spline_direction = opposite(connecting_spline_direction);
    SetDirection(opposite(direction));
}

void TrainPoint::placeAt(double position) {
    mysplinewalkerdistance->position = position;
    if (placing()) mysplinewalkerdistance->refresh();
    current_position = static_cast<float>(mysplinewalkerdistance->position);
}

bool TrainPoint::placing() const {
    return mysplinewalkerdistance->placing();
}

void TrainPoint::moveOnto(Ref<Spline> spline, double position) {
    current_track = spline;
    mysplinewalkerdistance->spline = spline;
    SetDirection(direction);
    placeAt(position);
}

void TrainPoint::relist(Ref<TrackItem> item_crossed) {
    // The neighbour has to be looked up before the item leaves the list.
    const Ref<TrackItem> near = item_crossed ? item_crossed : item->neighbour(Direction::backward);
    network().removeTrackItem(*item, item_crossed);
    item->track_position = current_position;
    network().AddTrackItem(*item, near);
}

void TrainPoint::Drive(float speed, float exit_speed, bool rounded) {
    current_position = static_cast<float>(mysplinewalkerdistance->position);
    mysplinewalkerdistance->speed = std::abs(speed);
    const float early = std::clamp(exit_speed / kSpeedPerExitUnit, kShortestExit, kLongestExit);
    if (is_connecting_spline && leavesConnectingSpline(early, rounded)) changedTrack();
    if (!is_connecting_spline) reactToTrackItems();
}

bool TrainPoint::leavesConnectingSpline(float early, bool rounded) const {
    if (!rounded) return distanceToExit() <= early;
    // Rounding down lets a point leave a few thousandths early: on a spline of 30.008 with early
    // at 0.75, a position of 29.256 becomes 29.25 and counts as there, though 0.752 is left.
    const double position = toHundredths(current_position);
    return connecting_spline_direction == Direction::forward
               ? position >= toHundredths(current_track->length()) - early
               : position <= early;
}

void TrainPoint::reactToTrackItems() {
    if (!nextTrackItem) nextTrackItem = item->nextFixedItem(direction);
    while (nextTrackItem &&
           (current_position - nextTrackItem->track_position) * signOf(direction) > 0) {
        TrackItem& fixed = *nextTrackItem;
        // Moved on before the calls below, which may replace it: a turn in changeTrack clears it
        // through moveOnto, and that ends the loop. Otherwise one long step can pass several
        // items.
        nextTrackItem = fixed.nextFixedItem(direction);
        relist(fixed);
        if (fixed.connectingTrack()) changeTrack(fixed);
        passed(fixed);
    }
}

void TrainPoint::changeTrack(TrackItem& entry) {
    ConnectingTrack& points = *entry.connectingTrack();
    const std::size_t end = points.endOf(entry);
    if (direction != points.directionCompatible[end] || !points.isSetAt(end)) return;

    network().removeTrackItem(*item);
    connectingTrack = points;
    is_connecting_spline = true;
    connecting_spline_direction = end == 0 ? Direction::forward : Direction::backward;
    // The overshoot is carried over: a follower at 100.3 with the entry at 100 starts 0.3 along
    // the spline, or at 39.7 of 40 when it enters by the last end.
    const double beyond =
        std::max(std::abs(mysplinewalkerdistance->position - entry.track_position), kShortestEntry);
    moveOnto(points.spline, end == 0 ? beyond : points.spline->length() - beyond);
}

void TrainPoint::changedTrack() {
    ConnectingTrack& points = *connectingTrack;
    const bool at_last_end = connecting_spline_direction == Direction::forward;
    TrackItem& exit = *points.connectedTrackItems[at_last_end ? 1 : 0];
    // A long frame can carry the follower to the spline's end, where it loses the rest of its step.
    const double beyond = mysplinewalkerdistance->overrun - distanceToExit();

    is_connecting_spline = false;
    connectingTrack = {};
    if (points.isSwappedDirection()) direction = opposite(direction);
    // The value of beyond is negative while the point is short of the exit: with 1.5 left it lands
    // 1.5 before it, and with an overrun of 0.4 at the very end, 0.4 past it. The direction is
    // turned first because this sign and the follower's heading depend on it.
    moveOnto(exit.connected_track, exit.track_position + beyond * signOf(direction));

    // The point may still be short of the exit, but it is listed beyond it: the stretch before
    // the exit is no part of its way and must not seem occupied.
    item->connected_track = current_track;
    item->track_position =
        std::nextafter(exit.track_position, signOf(direction) * std::numeric_limits<float>::max());
    network().AddTrackItem(*item, exit);
    // The item is listed beyond the exit, so a lookup from there would miss the exit; naming it
    // here lets the point still pass it.
    nextTrackItem = exit;
    isTrackChangedLastFrame = kSettlingFrames;
    leftConnectingTrack(points, exit);
}

}  // namespace velmora
