/*
 * Checks how a train is put together from models and where its cars end up on the track. The
 * fixture adds cabs, interiors and a payload to the shared models before a test orders a train, so
 * the tests can ask which of these parts each built car still has. Positions are read along the
 * track relative to the platform's own, the train's first and then each car's.
 */
#include "driving/game.h"
#include "network/assembly/rolling_stock.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "support/railway_test.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Shares are percentages turned into whole cars: 60, 30 and 10 percent of five would be 3, 1.5 and
// 0.5, and the counts are 3, 1 and 1. Shares need not add up to 100, as the row with 1 and 1
// shows.
TEST(CoachSet, SharesOutTheCars) {
    const struct {
        std::vector<int> shares;
        int cars;
        std::vector<int> counts;
    } cases[] = {{{100}, 5, {5}},
                 {{60, 30, 10}, 5, {3, 1, 1}},
                 {{1, 60, 39}, 8, {1, 5, 2}},
                 {{1, 1}, 5, {4, 1}},
                 {{40, 20, 20, 20}, 1, {0, 1, 1, 1}}};
    for (const auto& [shares, cars, counts] : cases) {
        TrainConfigurationData set;
        set.percentage = shares;
        EXPECT_EQ(set.carCounts(cars), counts);
    }
}

class Assembly : public RailwayTest {
protected:
    Assembly() {
        Object& engine_model = *railway.stock.engine_model;
        for (const char* name : {"cabin", "interior"}) engine_model.child(0).addChild(name);
        for (const char* name : {"CabController", "driverAngles"}) engine_model.addChild(name);
        Object& coach = railway.stock.coach_model->child(0);
        coach.addChild("interior").addChild("passengerAngles");
        coach.addChild("LoadPoint");
        railway.stock.payload = parseTemplate(R"({"name": "Logs"})", "logs", resources::library());
    }

    /// For each car, whether it has a part of that name.
    static std::vector<bool> having(const TrainController& train, std::string_view part) {
        std::vector<bool> found;
        for (const auto& car : train.object().component<TrainData>()->TrainPattern) {
            // The search must reach below the direct children, as the interiors hang from a child
            // of the model.
            found.push_back(bool(car->object().findDescendant(part)));
        }
        return found;
    }

    static std::vector<float> positions(const TrainController& train, float origin) {
        std::vector<float> found{train.current_position - origin};
        for (const auto& car : train.cars) found.push_back(car->current_position - origin);
        return found;
    }

    // The arguments are station, next station and platform: platform 2 of station 2, towards
    // station 1.
    Ref<TrackItem> platform = network.getStation(2, 1, 2);
};

TEST_F(Assembly, LinesTheTrainUpBehindItsStoppingPoint) {
    const TrainController& train = railway.build({.platform = platform, .no_of_compartments = 2});
    EXPECT_EQ(train.direction, Direction::backward);
    EXPECT_THAT(positions(train, platform->track_position),
                Pointwise(FloatNear(0.01f), {-2.0f, 8.0f, 20.4f, 32.8f}));
    EXPECT_EQ(train.object().siblingIndex(), 1);
    EXPECT_TRUE(train.object().findChild("EnginePower(Clone)"));

    // The train object comes second under its parent, so child 0 is the body, here 5 behind the
    // first car.
    const Object& body = train.object().parent()->child(0);
    EXPECT_NEAR(
        glm::distance(body.position() + 5.0f * body.forward(), train.cars[0]->object().position()),
        0, 0.01f);
}

TEST_F(Assembly, KeepsOneInteriorOfEachKindAndOneCab) {
    const TrainController& train =
        railway.build({.platform = platform, .no_of_compartments = 2, .isDoubleEngine = true});
    // Entries run engine, engine, coach, coach: the first of each kind keeps its interior, and
    // only the leading engine its cab.
    EXPECT_THAT(having(train, "interior"), ElementsAre(true, false, true, false));
    EXPECT_THAT(having(train, "CabController"), ElementsAre(true, false, false, false));
    EXPECT_THAT(having(train, "Logs(Clone)"), ElementsAre(false, false, true, true));
}

TEST_F(Assembly, StripsAComputerDrivenTrain) {
    const TrainController& train =
        railway.build({.platform = platform, .no_of_compartments = 1, .isComputerDriven = true});
    for (const char* part : {"cabin", "interior", "CabController", "driverAngles"}) {
        EXPECT_THAT(having(train, part), ElementsAre(false, false)) << part;
    }
}

TEST_F(Assembly, RefusesAnOrderWithoutAPlatform) {
    Object& parent = Object::create("train");
    EXPECT_FALSE(Game::trainManager->corvaneTrainGeneratingOnepoint(
        {.parent = parent, .models = railway.stock}));
    EXPECT_EQ(parent.childCount(), 0);
}

TEST_F(Assembly, EngineSwapMirrorsTheTrainOnItsStretch) {
    TrainController& train = place(2, 2, 1, 2);
    Game::trainManager->SwappingTrainOnepoint(train);
    // Each position p becomes 30.8 - p, where 30.8 is the sum of the two ends: -2 goes to 32.8 and
    // 8 to 22.8, so the train covers the same stretch.
    EXPECT_THAT(positions(train, platform->track_position),
                Pointwise(FloatNear(0.01f), {32.8f, 22.8f, 10.4f, -2.0f}));
    ASSERT_TRUE(plan(train, 3));
    EXPECT_EQ(destinationOf(train).station_id, 3);
}

}  // namespace
}  // namespace velmora::test
