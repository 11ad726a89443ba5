/*
 * Checks an order, has a `TrainBuilder` carry it out at once, and announces the finished head
 * through an event one frame later. It also reverses a standing train by laying its points out
 * again from the other end.
 */
#include "network/assembly/train_manager.h"

#include "network/assembly/train_builder.h"
#include "network/trains/compartment_controller.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"
#include "platform/spline/spline_follower.h"

namespace velmora {

bool TrainManager::corvaneTrainGeneratingOnepoint(const TrainOrder& order) {
    if (!order.platform || !order.models.complete()) return false;
    Ref<Object> head;
    // No component of a car wakes before the whole train is there.
    assemble([&] { head = TrainBuilder(order).build(); });
    startRoutine(announce(head));
    return true;
}

// Waiting a frame means that the call which placed the order has returned before listeners hear of
// the train.
Routine TrainManager::announce(Ref<Object> head) {
    co_await nextFrame();
    EnginePointReturnEvent(head);
}

// The cars catch up first, because the last one's position becomes the head's. With sign 1, a head
// at 100 and gaps of 20 and 25, the rear is at 55. The head moves there, and the cars follow at 75
// and 100.
void TrainManager::SwappingTrainOnepoint(TrainController& train) {
    train.catchUpCars();
    const Direction heading = opposite(train.direction);
    double position = train.cars.back()->mysplinewalkerdistance->position;
    const auto turn = [&](TrainPoint& point) {
        point.SetDirection(heading);
        point.placeAt(position);
        point.relist();
    };
    turn(train);
    for (const Ref<CompartmentController>& car : train.cars) {
        position -= signOf(heading) * car->gap;
        turn(*car);
    }
    train.FlushNextTrackItems();
}

}  // namespace velmora
