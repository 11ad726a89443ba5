/*
 * Checks how a train's weight and its leading locomotives scale traction, resistance and braking
 * in the player's power model. Each test builds a bare train through the fixture, hands it to the
 * model and moves the clock on by one frame. The factor helpers then ask the model for one frame's
 * change of speed and divide it by the change expected at factor 1, so every expectation is a
 * plain ratio.
 */
#include "driving/player/engine_power_calculation.h"
#include "network/assembly/rolling_stock.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

constexpr float kFrame = 1.0f / 60;

struct Car {
    CoachModel kind;
    float weight;
};

/// A locomotive of full power at every speed, weighing a train of these cars, one frame long.
class DrivingModel : public test::EngineTest {
protected:
    // Couples the cars in the order given, which matters because a second locomotive pulls only
    // when it directly follows the first. The pattern is filled before init receives the train,
    // and the clock moves last, so the model's next answers cover one frame of kFrame seconds.
    EnginePowerCalculation& weigh(const std::vector<Car>& cars, int max_power = 125) {
        Object& top = Object::create("train");
        auto& power = top.addChild("EnginePower").add<EnginePowerCalculation>();
        power.top_speed = 100;
        power.max_power = max_power;
        power.power_curve = AnimationCurve({{.time = 0, .value = 1}, {.time = 1, .value = 1}});
        TrainData& train = top.add<TrainData>();
        for (const Car& car : cars) {
            Object& body = top.addChild("car");
            TrainLength& length = body.add<TrainLength>();
            length.CoachType = car.kind;
            length.weight = car.weight;
            train.TrainPattern.push_back(body.add<CompartmentData>());
        }
        power.init(train);
        timing::detail::advance(kFrame, timing::date());
        return power;
    }

    // Each as the factor that scales it: 1 loses 1.2 km/h a second at 100 km/h, brakes by
    // 5.5 km/h a second and gains 1 km/h a second from 125 units of power.
    static float resistanceFactor(const EnginePowerCalculation& power) {
        // At factor 1 the loss in one frame is 100 * 0.012 / 60 = 0.02 km/h; a loss of 0.025 gives
        // 1.25.
        return (100 - power.decelaration(100)) / (100 * 0.012f * kFrame);
    }
    static float brakeFactor(const EnginePowerCalculation& power) {
        return (50 - power.braking(50, 1)) / (5.5f * kFrame);
    }
    static float tractionFactor(const EnginePowerCalculation& power, float throttle = 1) {
        return power.calculateSpeed(0, throttle) / kFrame;
    }
};

TEST_F(DrivingModel, ALightTrainIsLivelierAndAHeavyOneSluggish) {
    using enum CoachModel;
    // The totals sit on both sides of the normal weight: 60 and 100 give 1.25, 500 gives 1, 900
    // and 1200 give 0.75. The factor therefore stops changing at the light and heavy ends.
    const struct {
        std::vector<Car> cars;
        float factor;
    } cases[] = {
        {{{Engine, 60}}, 1.25f},
        {{{Engine, 84}, {Passenger, 16}}, 1.25f},
        {{{Engine, 100}, {Freight, 400}}, 1.0f},
        {{{Engine, 84}, {Restaurant, 400}, {Generator, 416}}, 0.75f},
        {{{Engine, 100}, {Freight, 1100}}, 0.75f},
        // A seated locomotive rides along and weighs nothing.
        {{{Engine, 84}, {SeatedEngine, 400}}, 1.25f},
        {{{Engine, 84}, {EngineReverse, 16}, {Passenger, 400}}, 1.0f},
    };
    for (const auto& [cars, factor] : cases) {
        const EnginePowerCalculation& power = weigh(cars);
        SCOPED_TRACE(testing::Message() << cars.size() << " cars, factor " << factor);
        EXPECT_NEAR(resistanceFactor(power), factor, 1e-3f);
        EXPECT_NEAR(brakeFactor(power), factor, 1e-3f);
        EXPECT_NEAR(tractionFactor(power), factor, 1e-3f);
    }
}

TEST_F(DrivingModel, ASecondLocomotivePullsHarderButNeitherRollsNorBrakesDifferently) {
    using enum CoachModel;
    // Both trains weigh 500, where the weight factor is 1, so 1.3 is the second locomotive's share
    // alone.
    const EnginePowerCalculation& pair = weigh({{Engine, 250}, {Engine, 250}});
    EXPECT_NEAR(tractionFactor(pair), 1.3f, 1e-3f);
    EXPECT_NEAR(resistanceFactor(pair), 1, 1e-3f);
    EXPECT_NEAR(brakeFactor(pair), 1, 1e-3f);
    // Behind a coach the second locomotive is only weight.
    const EnginePowerCalculation& apart = weigh({{Engine, 250}, {Passenger, 0}, {Engine, 250}});
    EXPECT_NEAR(tractionFactor(apart), 1, 1e-3f);
}

TEST_F(DrivingModel, PowerIsCutToWholeUnitsSoATouchOfThrottleGivesNothing) {
    const EnginePowerCalculation& power = weigh({{CoachModel::Engine, 500}}, 125);
    EXPECT_EQ(power.calculateSpeed(0, 0.007f), 0) << "0.875 units of power";
    // Uncut, 1.25 units would give 0.01 instead of 1 / 125 = 0.008, well outside the tolerance.
    EXPECT_NEAR(tractionFactor(power, 0.01f), 1.0f / 125, 1e-5f) << "1.25 units count as 1";
}

}  // namespace
}  // namespace velmora
