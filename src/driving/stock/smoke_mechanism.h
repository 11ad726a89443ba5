#pragma once

#include "driving/stock/train_of_car.h"
#include "platform/scene/component.h"

namespace velmora {

class ParticleSystem;

/// Thickens a car's exhaust with the speed of its train.
class SmokeMechanism : public Component {
public:
    Ref<ParticleSystem> smoke;
    VELMORA_FIELDS(SmokeMechanism, smoke);

private:
    void Update() override;

    TrainOfCar train;
};

}  // namespace velmora
