#pragma once

#include <array>

#include "platform/scene/component.h"

namespace velmora {

class AITrainManager;

/// Keeps a car body between its two coupling points, its z axis towards the rear one. The bodies
/// of a computer-driven train are parked out of sight while it is far from the camera.
class PhysicalPosition : public Component {
public:
    PhysicalPosition(Ref<Object> front, Ref<Object> rear) : reference{front, rear} {}

    /// The front point, which for the locomotive is the head, and the rear point.
    const std::array<Ref<Object>, 2> reference;
    /// Given by the driver of a computer-driven train.
    Ref<AITrainManager> aitrainmanager;

protected:
    void LateUpdate() override;

private:
    bool isParked = false;
    /// Told by the driver when its train comes near again.
    bool listening = false;
};

}  // namespace velmora
