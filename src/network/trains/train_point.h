#pragma once

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class ConnectingTrack;
class Spline;
class SplineFollower;
class TrackItem;
class TrainController;

/// What the head and the car points of a train share. The spline follower moves the point; the
/// point then notices the items that it has passed, keeps its place in the track's list, and turns
/// onto connecting tracks as the points lie. Add it after the follower and the `TrackItem`.
class TrainPoint : public Component {
public:
    Ref<SplineFollower> mysplinewalkerdistance;
    Ref<TrackItem> item;
    /// A main track or a connecting spline.
    Ref<Spline> current_track;
    float current_position = 0;
    /// On the main track; kept while on a connecting spline.
    Direction direction = Direction::forward;
    bool is_connecting_spline = false;
    Direction connecting_spline_direction = Direction::forward;
    /// Set while on its spline.
    Ref<ConnectingTrack> connectingTrack;

    virtual Ref<TrainController> train() = 0;

    /// The direction along `current_track`.
    Direction travelDirection() const {
        return is_connecting_spline ? connecting_spline_direction : direction;
    }
    /// On a connecting spline, the distance to the end by which the point will leave it.
    float distanceToExit() const;
    /// How far the point can run, as things lie, before it may pass an item or leave its
    /// connecting spline; 0 when that is not known.
    float roomAhead() const;

    void SetDirection(Direction heading);
    /// Reverses the point where it stands.
    void swapDirection();
    /// Moves the point along its spline without passing any item.
    void placeAt(double position);
    /// Whether its follower places its object.
    bool placing() const;
    /// Takes the place in the main track's list that `current_position` calls for.
    void relist(Ref<TrackItem> item_crossed = {});
    /// The nearest fixed item ahead, as last looked up.
    Ref<TrackItem> nextItem() const { return nextTrackItem; }
    /// Forgets it, so that the point looks ahead anew.
    void flushValues() { nextTrackItem = {}; }

protected:
    void Awake() override;

    /// One frame's motion: follows the step that the follower has made and gives it the speed for
    /// the next. `exit_speed` decides how early the point leaves a connecting spline; `rounded`
    /// compares positions there to two decimals.
    void Drive(float speed, float exit_speed, bool rounded = false);

    /// The point has passed a fixed item, and has turned off there if the points lay so.
    virtual void passed(TrackItem& fixed) = 0;
    /// The point is back on a main track. It passes `exit` once more on that track.
    virtual void leftConnectingTrack(ConnectingTrack& left, TrackItem& exit) = 0;

    /// The nearest fixed item ahead on the main track; looked up anew when absent.
    Ref<TrackItem> nextTrackItem;

    /// Frames left to settle after leaving a connecting spline: 2 as it leaves, then 1, then 0.
    int isTrackChangedLastFrame = 0;

private:
    bool leavesConnectingSpline(float early, bool rounded) const;
    void reactToTrackItems();
    void changeTrack(TrackItem& entry);
    void changedTrack();
    void moveOnto(Ref<Spline> spline, double position);
};

}  // namespace velmora
