#include <memory>

#include "content/frame/job.h"
#include "content/routes/plan/route_description.h"
#include "core/catalogue/content_records.h"
#include "driving/player/engine_power_calculation.h"
#include "network/assembly/rolling_stock.h"
#include "platform/assets/package.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

// The free-drive set-up offers 5 to 9 cars of any coach or wagon set behind any locomotive.
constexpr int kFewestCars = 5;
constexpr int kMostCars = 9;
// Track units a second at 1 km/h, as the player's train moves.
constexpr float kUnitsPerKmh = 0.14f;
constexpr float kFrame = 1.0f / 60;
// Walking pace.
constexpr float kMovingOff = 5;
// In km/h within a second: more is scored as hard acceleration.
constexpr float kComfortableGain = 4.5f;

/// The shipped packages, opened as the drive opens them: built-in ones from the resources, the
/// others from the mirror.
class Shelf {
public:
    Object& open(const AssetBundleClass& package) {
        if (package.isBuiltIn()) return *resources::load(package.local_link);
        auto& opened = packages.emplace_back(
            Package::fromFile(folders::mirror() / pathOnMirror(package.server_link)));
        return opened->load(package.asset_name);
    }

private:
    std::vector<std::shared_ptr<Package>> packages;
};

/// A locomotive's power model, weighing a train of its body and these cars, driven at full
/// throttle with the brake released. It steps its own clock so that a minute takes no minute.
class TestRun {
public:
    TestRun(Object& locomotive, Object* coach_set, int cars, int engines = 1) {
        Object& top = Object::create("train");
        power = instantiate(*locomotive.findChild("EnginePower"), top)
                    .component<EnginePowerCalculation>();
        TrainData& train = top.add<TrainData>();
        const auto couple = [&](Object& model) {
            train.TrainPattern.push_back(instantiate(model, top).component<CompartmentData>());
        };
        for (int engine = 0; engine < engines; ++engine)
            couple(*locomotive.findChild("EngineModel"));
        if (coach_set) {
            const auto counts = coach_set->component<TrainConfigurationData>()->carCounts(cars);
            for (int kind = 0; const int count : counts) {
                for (int car = 0; car < count; ++car) couple(coach_set->child(kind));
                ++kind;
            }
        }
        power->init(train);
    }

    /// One frame of the drive's model: traction, resistance, and its top speed.
    void step() {
        timing::detail::advance(kFrame, timing::date());
        speed = power->calculateSpeed(speed, 1);
        speed = power->decelaration(speed);
        speed = std::clamp(speed, 0.0f, static_cast<float>(power->top_speed));
        seconds += kFrame;
        distance += speed * kUnitsPerKmh * kFrame;
    }

    /// One frame at full brake, with the throttle shut.
    void brake() {
        timing::detail::advance(kFrame, timing::date());
        speed = std::max(0.0f, power->braking(power->decelaration(speed), 1));
        distance += speed * kUnitsPerKmh * kFrame;
    }

    /// Whether the speed gets to `target` within `limit` seconds.
    bool reach(float target, float limit) {
        while (speed < target && seconds < limit) step();
        return speed >= target;
    }

    Ref<EnginePowerCalculation> power;
    float speed = 0;
    float seconds = 0;
    float distance = 0;
};

float typicalLegLength() {
    std::vector<float> lengths;
    for (const RouteDescription& route : readRoutes(test::sourceFolder() / "content")) {
        for (const StationDescription& station : route.trunk) {
            if (station.leg) lengths.push_back(station.leg->length);
        }
        if (route.junction) {
            lengths.push_back(route.junction->leg.length);
            for (const auto* branch : {&route.junction->left, &route.junction->right}) {
                for (const StationDescription& station : *branch) {
                    if (station.leg) lengths.push_back(station.leg->length);
                }
            }
        }
    }
    std::ranges::sort(lengths);
    return lengths.at(lengths.size() / 2);
}

using ShippedLocomotives = test::GameTest;

// The content's side of the driving model: every locomotive can start the heaviest train that a
// player may put behind it, gets near its card's top speed within a leg, and feels different.
TEST_F(ShippedLocomotives, EachStartsItsHeaviestTrainReachesItsCardSpeedAndPullsItsOwnWay) {
    boot();
    Shelf shelf;
    const auto& catalogue = *MainController::allAssetManager;

    Object* heaviest_set = nullptr;
    Object* common_set = nullptr;
    float heaviest_car = 0;
    for (const auto& set : catalogue.info(AssetBundleType::coach).componentsInTree<CoachClass>()) {
        const auto& package = *set->object().component<AssetBundleClass>();
        Object& cars = *shelf.open(package).findChild("Coach");
        for (const Ref<Object>& car : cars.children()) {
            const float weight = car->component<TrainLength>()->weight;
            if (weight > heaviest_car) {
                heaviest_car = weight;
                heaviest_set = &cars;
            }
        }
        if (!common_set && package.isBuiltIn() && set->coachType == CoachType::Passenger)
            common_set = &cars;
    }
    ASSERT_TRUE(heaviest_set && common_set);
    const float leg = typicalLegLength();

    std::vector<std::pair<float, std::string>> to_sixty;
    const auto engines = catalogue.info(AssetBundleType::engine).componentsInTree<EngineClass>();
    const std::filesystem::directory_iterator described(test::sourceFolder() / "content" / "stock" /
                                                        "locomotives");
    ASSERT_EQ(engines.size(), std::distance(begin(described), end(described)));
    for (const auto& card : engines) {
        Object& locomotive = shelf.open(*card->object().component<AssetBundleClass>());
        SCOPED_TRACE(card->nameValue);

        // Payloads add no weight, so the heaviest wagons are the heaviest goods train too. The
        // model leaves gradients out, so a start on the steepest climb is a start from rest.
        TestRun level(locomotive, heaviest_set, kMostCars);
        EXPECT_TRUE(level.reach(kMovingOff, 10)) << "stands still with its heaviest train";
        const float start_time = level.seconds;
        EXPECT_LE(level.power->top_speed, card->maxspeed) << "its model is faster than its card";
        EXPECT_TRUE(level.reach(0.85f * static_cast<float>(card->maxspeed), 300));
        EXPECT_LE(level.distance, leg) << "needs more than a leg to get near its top speed";
        const float near_top_time = level.seconds;
        const float near_top_distance = level.distance;
        level.reach(static_cast<float>(card->maxspeed), 600);

        TestRun brisk(locomotive, common_set, kFewestCars);
        EXPECT_TRUE(brisk.reach(60, 120));
        to_sixty.emplace_back(brisk.seconds, card->nameValue);

        std::cout << fmt::format(
            "{:<12} moves off in {:.2f} s; 85 % of {} km/h after {:.0f} s and {:.0f} of {:.0f} "
            "units, {:.1f} km/h at last; 0-60 km/h in {:.2f} s\n",
            card->nameValue, start_time, card->maxspeed, near_top_time, near_top_distance, leg,
            level.speed, brisk.seconds);
    }

    // Two locomotives running light are the briskest formation; even they, at full throttle, stay
    // within what passengers find comfortable, so that a careful driver keeps the comfort score.
    for (const auto& card : engines) {
        Object& locomotive = shelf.open(*card->object().component<AssetBundleClass>());
        SCOPED_TRACE(card->nameValue);
        TestRun light(locomotive, nullptr, 0, 2);
        float hardest = 0;
        for (float second_ago = 0;
             light.speed < static_cast<float>(card->maxspeed) - 1 && light.seconds < 600;) {
            second_ago = light.speed;
            for (int frame = 0; frame < 60; ++frame) light.step();
            hardest = std::max(hardest, light.speed - second_ago);
        }
        EXPECT_LE(hardest, kComfortableGain);
    }

    // The braking hint is timed by the full brake's distance, so that distance must be one that
    // the train really manages, and not so long that the hint comes absurdly early.
    for (const auto& card : engines) {
        Object& locomotive = shelf.open(*card->object().component<AssetBundleClass>());
        SCOPED_TRACE(card->nameValue);
        for (Object* set : {heaviest_set, common_set}) {
            TestRun run(locomotive, set, set == heaviest_set ? kMostCars : kFewestCars);
            run.speed = static_cast<float>(card->maxspeed);
            const float foreseen = run.power->brakingDistance(run.speed, 60);
            while (run.speed > 60) run.brake();
            EXPECT_LE(run.distance, foreseen);
            EXPECT_GE(run.distance, 0.6f * foreseen);
        }
    }

    // Neighbours in briskness lie at least 3 % apart, so that none drives like another.
    std::ranges::sort(to_sixty);
    for (std::size_t i = 1; i < to_sixty.size(); ++i) {
        EXPECT_GE(to_sixty[i].first, to_sixty[i - 1].first * 1.03f)
            << to_sixty[i - 1].second << " and " << to_sixty[i].second << " pull alike";
    }
}

}  // namespace
}  // namespace velmora
