#include "network/trains/physical_position.h"

#include <utility>

#include "network/computer/ai_train_manager.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

constexpr Vec3 kParkingPlace{1000, 1000, 1000};

}  // namespace

void PhysicalPosition::LateUpdate() {
    if (aitrainmanager && !aitrainmanager->soundActive) {
        if (!std::exchange(isParked, true)) object().setPosition(kParkingPlace);
        // A parked body waits for its train to come near, so that far trains cost no call.
        if (!std::exchange(listening, true)) {
            aitrainmanager->soundActiveChanged.add(this, [this](bool near) {
                if (near) setLateUpdating(true);
            });
        }
        setLateUpdating(false);
        return;
    }
    isParked = false;
    const Vec3 front = reference[0]->position();
    const Vec3 rear = reference[1]->position();
    object().setPosition((front + rear) / 2.0f);
    object().setRotation(lookRotation(rear - front));
}

}  // namespace velmora
