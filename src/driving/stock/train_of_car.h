#pragma once

#include "platform/base/ref.h"

namespace velmora {

class AITrainManager;
class Object;
class PlayerTrainManager;

/// The train that a part of a car belongs to, as the part's animation needs to know it.
class TrainOfCar {
public:
    /// Whether the train has a driver yet; until then the other answers mean nothing.
    bool find(const Object& part);

    bool isPlayer() const { return static_cast<bool>(player); }
    /// In km/h, without sign.
    float speed() const;
    /// The train is near enough to the camera to be seen and heard.
    bool isNear() const;

private:
    Ref<PlayerTrainManager> player;
    Ref<AITrainManager> computer;
};

}  // namespace velmora
