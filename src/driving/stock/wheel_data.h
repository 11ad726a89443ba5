#pragma once

#include <vector>

#include "driving/stock/train_of_car.h"
#include "platform/scene/component.h"

namespace velmora {

class Animation;

/// A wheel set that turns about its x axis.
class WheelType : public Component {
public:
    /// At high detail its bogie's clip turns it instead.
    bool isAvailable = false;
    VELMORA_FIELDS(WheelType, isAvailable);
};

/// Turns the wheels of one car of the player's train. The driving model gives it the speed.
class WheelData : public Component {
public:
    /// 1 forward, -1 in reverse.
    int direction = 1;
    float speed = 0;

private:
    void Start() override;
    void Update() override;

    std::vector<Ref<WheelType>> wheel;
};

/// A bogie whose clip turns its wheels, at high detail and while its train is near.
class WheelSec : public Component {
    void Start() override { startRoutine(roll()); }
    Routine roll();

    TrainOfCar train;
};

}  // namespace velmora
