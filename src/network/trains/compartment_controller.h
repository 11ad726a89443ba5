#pragma once

#include "network/trains/train_point.h"

namespace velmora {

/// The rear coupling point of one car. It follows the tracks on its own, at the head's speed; the
/// last one of a train releases the points behind it.
class CompartmentController : public TrainPoint {
public:
    CompartmentController(Ref<TrainController> head, float car_length)
        : trainController(head), gap(car_length) {}

    const Ref<TrainController> trainController;
    /// The distance along the track to the point before it.
    const float gap;

    Ref<TrainController> train() override { return trainController; }
    /// The step that the engine gives a placing follower, for a point of a far train, whose
    /// follower it leaves out: the head takes it first in each frame, as the engine would have.
    void follow();
    /// Puts the follower of a point of a far train, which the head let skip some frames, where
    /// their steps have led, with the speed that the head last gave.
    void catchUp(double position, float speed);
    /// Called by the head, once a frame. A point of a far train that is not `active` moves with
    /// the head without placing its object.
    void MyUpdate(float speed, bool active);

protected:
    void passed(TrackItem& fixed) override;
    void leftConnectingTrack(ConnectingTrack& left, TrackItem& exit) override;

private:
    bool isLast() const;
};

}  // namespace velmora
