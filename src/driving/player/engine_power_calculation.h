#pragma once

#include "platform/base/curve.h"
#include "platform/scene/component.h"

namespace velmora {

class TrainData;

/// How a locomotive pulls, rolls and brakes. It sits on the "EnginePower" of its package. Speeds
/// are km/h, and each step gives the speed after this frame.
class EnginePowerCalculation : public Component {
public:
    /// The share of `max_power` at each share of `top_speed`.
    AnimationCurve power_curve;
    int top_speed = 0;
    /// 125 is a gain of 1 km/h a second.
    int max_power = 0;
    VELMORA_FIELDS(EnginePowerCalculation, power_curve, top_speed, max_power);

    /// Weighs the train.
    void init(const TrainData& train);

    float calculateSpeed(float current_speed, float throttle) const;
    float decelaration(float speed) const;
    float braking(float speed, float brake) const;
    /// The track length, in units, that the full brake needs to slow from one speed to another.
    float brakingDistance(float from_kmh, float to_kmh) const;

private:
    /// Scales traction, resistance and brake.
    float weight_factor = 1;
    /// Scales traction only.
    float double_heading = 1;
};

}  // namespace velmora
