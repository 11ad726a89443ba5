/*
 * Computes the speed after a frame of traction, rolling or braking, and the track needed to slow
 * down. `init()` must have weighed the train first, or the factors stay at 1. The steps don't
 * limit their result, so the caller has to clamp it.
 */
#include "driving/player/engine_power_calculation.h"

#include "network/assembly/rolling_stock.h"
#include "network/network_types.h"
#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr float kLightWeight = 100;
constexpr float kHeavyWeight = 900;
constexpr float kLightFactor = 1.25f;
constexpr float kHeavyFactor = 0.75f;
constexpr float kSecondEngineFactor = 1.3f;

// Each in km/h a second: for a unit of power, for each km/h of speed, and at full brake.
constexpr float kTraction = 0.008f;
constexpr float kResistance = 0.012f;
constexpr float kFullBrake = 5.5f;

}  // namespace

VELMORA_COMPONENT(EnginePowerCalculation);

void EnginePowerCalculation::init(const TrainData& train) {
    float weight = 0;
    for (const Ref<CompartmentData>& car : train.TrainPattern) {
        if (car->lengthData->CoachType != CoachModel::SeatedEngine)
            weight += car->lengthData->weight;
    }
    // Halfway between the two weights, at 500, the factor is 1; a lighter train gains and loses
    // speed faster.
    weight_factor =
        lerp(kLightFactor, kHeavyFactor, inverseLerp(kLightWeight, kHeavyWeight, weight));
    const bool two_engines = train.TrainPattern.size() > 1 &&
                             train.TrainPattern[1]->lengthData->CoachType == CoachModel::Engine;
    double_heading = two_engines ? kSecondEngineFactor : 1;
}

float EnginePowerCalculation::calculateSpeed(float current_speed, float throttle) const {
    // Power is cut to whole units: 500 at a share of 0.5 and a throttle of 0.333 gives 83, a gain
    // of 0.664 km/h a second before the factors. `top_speed` must not be 0.
    const float power =
        std::trunc(power_curve.evaluate(current_speed / static_cast<float>(top_speed)) *
                   static_cast<float>(max_power) * throttle);
    return current_speed + double_heading * weight_factor * timing::delta() * power * kTraction;
}

float EnginePowerCalculation::decelaration(float speed) const {
    return speed - weight_factor * timing::delta() * speed * kResistance;
}

float EnginePowerCalculation::braking(float speed, float brake) const {
    return speed - brake * kFullBrake * timing::delta() * weight_factor;
}

float EnginePowerCalculation::brakingDistance(float from_kmh, float to_kmh) const {
    if (from_kmh <= to_kmh) return 0;
    // From v² = 2as: slowing from 100 to 60 at a factor of 1 gives 6400 / 11, about 582.
    const float seconds_times_kmh =
        (from_kmh * from_kmh - to_kmh * to_kmh) / (2 * kFullBrake * weight_factor);
    return seconds_times_kmh * kUnitsPerKmh;
}

}  // namespace velmora
