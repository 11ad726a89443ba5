#include "driving/stock/speed_needle.h"

#include "driving/player/player_train_manager.h"
#include "platform/assets/component_type.h"
#include "platform/scene/object.h"

namespace velmora {
namespace {

/// The share of the scale below its red end.
constexpr float kTopSpeedShare = 0.8f;

}  // namespace

VELMORA_COMPONENT(SpeedNeedle);

void SpeedNeedle::Start() {
    upright = object().localRotation();
}

void SpeedNeedle::Update() {
    const float share = kTopSpeedShare * clamp01(PlayerTrainManager::speed /
                                                 static_cast<float>(PlayerTrainManager::maxspeed));
    // Clockwise from the bottom left, as the driver looks at it.
    const float angle = (0.5f - share) * sweep;
    object().setLocalRotation(upright * glm::angleAxis(glm::radians(angle), kForward));
}

}  // namespace velmora
