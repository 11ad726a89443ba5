/*
 * Looks up the driver of the train above a part, the player or the computer, and answers speed and
 * nearness from the one it found.
 */
#include "driving/stock/train_of_car.h"

#include "driving/player/player_train_manager.h"
#include "network/assembly/rolling_stock.h"
#include "network/computer/ai_train_manager.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

/// The head's place among the children of a train, after the locomotive's body.
constexpr int kHeadIndex = 1;

}  // namespace

bool TrainOfCar::find(const Object& part) {
    // A driver once found is kept, so callers may ask every frame.
    if (player || computer) return true;
    const Ref<CompartmentData> car = part.componentInParents<CompartmentData>();
    const Ref<Object> train = car ? car->object().parent() : nullptr;
    if (!train || train->childCount() <= kHeadIndex) return false;
    player = train->child(kHeadIndex).component<PlayerTrainManager>();
    computer = train->child(kHeadIndex).component<AITrainManager>();
    return player || computer;
}

float TrainOfCar::speed() const {
    // Needs a find() that succeeded: with neither driver set, computer would be null here.
    return player ? PlayerTrainManager::speed : std::abs(computer->speed);
}

bool TrainOfCar::isNear() const {
    return player || computer->soundActive;
}

}  // namespace velmora
