// Hours of computer-driven traffic, judged by geometry. VELMORA_SOAK_SEEDS=N makes it the long
// form: N seeds of an hour each, at every frame rate, near the camera and far from it.

#include <gmock/gmock.h>

#include <cstdlib>

#include "core/app/main_controller.h"
#include "core/route_map/route_info.h"
#include "core/trip/game_data.h"
#include "driving/game.h"
#include "network/computer/ai_train_assistant.h"
#include "network/computer/ai_train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/stations/platform_controller.h"
#include "network/track/connecting_track.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/graphics/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/object.h"
#include "support/railway.h"
#include "support/traffic_judge.h"

namespace velmora::test {
namespace {

// In seconds, like the limit below.
constexpr float kLongestPlayerWait = 180;
/// A train that takes longer from one stop to the next counts as stuck.
constexpr float kLongestLeg = 900;

// Describes one run. The lists in soaks fill the fields by position, so their order matters. The
// player's train is not counted in trains; run adds it.
struct Soak {
    std::string route = "lowland";
    int trains = 12;
    int seed = 1;
    int fps = 15;
    bool near = false;
    int minutes = 20;
};

// Gives for example lowland_12trains_seed1_15fps_far. Minutes are left out, so soaks in one list
// must differ in something else, as GoogleTest needs unique names.
std::string nameOf(const Soak& soak) {
    return fmt::format("{}_{}trains_seed{}_{}fps_{}", soak.route, soak.trains, soak.seed, soak.fps,
                       soak.near ? "near" : "far");
}

void PrintTo(const Soak& soak, std::ostream* out) {
    *out << nameOf(soak);
}

/// Makes a computer-driven train count as the player's, with its itinerary for the trip.
class PlayerStandIn : public Component {
    void Update() override {
        TrainController& train = *object().component<TrainController>();
        train.becomePlayer();
        // The itinerary is written once for each new target, while no path is selected yet.
        // Becoming the player comes before this return and so is repeated at every update.
        if (train.pathFinder->selected_path || train.target_station == planned_for) return;
        planned_for = train.target_station;

        GameData& trip = *Game::gameData;
        // The list starts with the station where the train stands, followed by its stops. Standing
        // at 3 with stops 4 and 5 gives 3, 4, 5, and index 1 below points at 4.
        trip.StationList = {{MainController::routeInfo->station(standingAt(train))}};
        for (const int id : object().component<AITrainAssistant>()->stopInfos) {
            trip.StationList.push_back({MainController::routeInfo->station(id)});
        }
        trip.targetStationIndex = 1;
    }

    // The train must be standing at a platform, because the search result is used directly.
    static int standingAt(TrainController& train) {
        const auto& platforms = TrackChangeTechController::trackManager->platforms;
        return (*std::ranges::find(platforms, Ref<TrainController>(train),
                                   [](const auto& each) { return each->trainStanding(); }))
            ->station_id;
    }

    int planned_for = -1;
};

using Meddling = std::function<void(TrackManager&)>;

TrafficJudge::Verdict run(const Soak& soak, const Meddling& each_frame = {}) {
    HeadlessBackend backend(static_cast<float>(soak.fps));
    Engine engine(backend);
    // Seeded before the railway and its trains are made, so that their random draws follow from
    // the seed too.
    random::seed(soak.seed);
    // Without a camera no train is ever found to be far away.
    if (!soak.near) Object::create("Camera").add<Camera>().object().setPosition({0, 5000, 0});

    Railway railway(engine, Railway::shippedRoute(soak.route));
    const TrafficJudge& judge = TrafficJudge::appoint();
    railway.addComputerTrains(1 + soak.trains);
    railway.network().train_list.front()->object().add<PlayerStandIn>();
    railway.open();
    // The defaults give 20 * 60 * 15 = 18000 frames. A collision ends the run early, and the
    // verdict then covers only the frames up to it.
    for (int frame = 0; frame < soak.minutes * 60 * soak.fps; ++frame) {
        if (judge.verdict().collisions > 0) break;
        engine.runFrame();
        // Called after the frame, so whatever it changes takes effect in the next one.
        if (each_frame) each_frame(railway.network());
    }
    return judge.verdict();
}

// Without the variable there are five fixed runs. With it each seed adds 11 runs of an hour: eight
// over frame rates and camera, one crowded, two on other routes. Text that is not a number reads
// as 0 and gives an empty list.
std::vector<Soak> soaks() {
    const char* seeds = std::getenv("VELMORA_SOAK_SEEDS");
    if (seeds == nullptr) {
        // High frame rates get fewer minutes, which keeps each run between 27000 and 54000 frames.
        return {{"lowland", 12, 1, 15, false, 60},
                {"lowland", 16, 2, 30, true, 15},
                {"lowland", 12, 3, 144, true, 5},
                {"coast", 9, 4, 15, false, 30},
                {"mountain", 9, 5, 60, false, 10}};
    }
    std::vector<Soak> all;
    for (int seed = 1; seed <= std::atoi(seeds); ++seed) {
        for (const int fps : {15, 30, 60, 144}) {
            for (const bool near : {false, true})
                all.push_back({"lowland", 12, seed, fps, near, 60});
        }
        // The most that the spawner ever makes.
        all.push_back({"lowland", 16, seed, 15, false, 60});
        for (const char* route : {"coast", "mountain"})
            all.push_back({route, 9, seed, 15, false, 60});
    }
    return all;
}

class TrafficSoak : public testing::TestWithParam<Soak> {};

TEST_P(TrafficSoak, TrainsKeepApartAndKeepArriving) {
    // The count may already include errors from earlier tests in this process, so only its growth
    // is judged.
    const int errors = log::errorCount();
    const TrafficJudge::Verdict verdict = run(GetParam());
    fmt::print("{}: {} arrivals, longest leg {:.0f} s, longest wait {:.0f} s, player's {:.0f} s\n",
               nameOf(GetParam()), verdict.ai_arrivals, verdict.longest_ai_leg,
               verdict.longest_ai_wait, verdict.longest_player_wait);

    EXPECT_EQ(verdict.collisions, 0);
    EXPECT_EQ(verdict.derailments, 0);
    EXPECT_EQ(verdict.ai_red_passed, 0);
    // One arrival per train in six minutes: 12 trains in 60 minutes need 120.
    EXPECT_GE(verdict.ai_arrivals, GetParam().trains * GetParam().minutes / 6);
    EXPECT_LT(verdict.longest_ai_leg, kLongestLeg);
    EXPECT_LE(verdict.longest_player_wait, kLongestPlayerWait);
    EXPECT_EQ(log::errorCount(), errors);
}

INSTANTIATE_TEST_SUITE_P(Routes, TrafficSoak, testing::ValuesIn(soaks()),
                         [](const auto& instance) { return nameOf(instance.param); });

/// Empties every queue, and throws the points by hand for each train that comes up to them.
void cancelReservations(TrackManager& network) {
    for (const Ref<TrainController>& train : network.train_list) {
        const std::optional<PathType>& way = train->pathFinder->selected_path;
        if (!way) continue;
        for (const PathInfo& step : way->path) {
            if (step.item->holder()) step.item->removeSubscription(train->item);
        }
        const Ref<TrackItem> points = train->track_item[slotOf(TrackItemType::trackchange)];
        // The points must lead through the connecting spline just when the next item on the way
        // belongs to the same connecting track; otherwise the train stays on its main track.
        if (const Ref<TrackItem> next = way->after(points)) {
            points->connectingTrack()->switchTracks =
                next->connectingTrack() == points->connectingTrack();
        }
    }
}

// The counterpart of the soak: with the queues emptied after every frame the judge must see a
// collision, which shows that its zero elsewhere means something.
TEST(Traffic, CollidesWithoutReservations) {
    log::setThreshold(log::Level::error);
    EXPECT_GT(run({}, cancelReservations).collisions, 0);
}

TEST(Traffic, SameSeedGivesTheSameRun) {
    const auto hashOf = [](int seed) { return run({.seed = seed, .minutes = 6}).state_hash; };
    // Seed 8 runs between the two runs of seed 7, so state left behind by another run would show
    // up as a different hash.
    const std::uint64_t first = hashOf(7);
    EXPECT_NE(hashOf(8), first);
    EXPECT_EQ(hashOf(7), first);
}

}  // namespace
}  // namespace velmora::test
