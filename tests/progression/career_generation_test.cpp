/*
 * Checks how career scenarios are generated, how their agendas are chosen and how agenda targets
 * are shown as text. Most tests boot the game, adjust the profile, the permits or the stored
 * preferences, call the generator on the career screen and inspect the global scenario list.
 * Generation works on that list in place: it keeps unfinished scenarios, replaces completed ones
 * and adds more when the driver level allows. The agenda tests call the chooser directly with a
 * scenario of their own, which lets them fix the stations and the train.
 */
#include "progression/career/career_generation.h"
#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "core/catalogue/content_records.h"
#include "core/route_map/city_class.h"
#include "core/trip/simulation_data.h"
#include "menus/career/career_screen_controller.h"
#include "platform/scene/object.h"
#include "platform/storage/preferences.h"
#include "progression/agendas/agenda_controller.h"
#include "progression/agendas/career_agenda_generation.h"
#include "progression/agendas/objective_class.h"
#include "progression/career/career_level_generation.h"
#include "progression/permits/permit_controller.h"
#include "support/booted_game.h"

namespace velmora {
namespace {

// The base for tests that need a booted game. The accessors fetch the live screen, generators and
// scenario list on each call, so a test sees changes made by an earlier GenerateLevels.
class CareerGenerationTest : public test::GameTest {
protected:
    CareerGenerationTest() { boot(); }

    static CareerScreenController& careerScreen() {
        return menuFrame().screen<CareerScreenController>(ScreenNames::career);
    }
    static CareerGeneration& generation() { return *careerScreen().careerGeneration; }
    static CareerLevelGeneration& levels() { return *careerScreen().careerLevelGeneration; }
    static std::vector<std::shared_ptr<SimulationData>>& scenarios() {
        return MainController::simulationData.simulations;
    }
    // Ownership belongs to permits, not to stations or packages, so the id is first turned into
    // its catalogue record and then into the permit id found there.
    static bool ownsStation(int station_id) {
        return permits().owns(catalogue().GetCityClassFromID(station_id)->permitId);
    }
    static bool ownsPackage(int package_id) {
        return permits().owns(catalogue().GetAssetFromID(package_id)->PermitId);
    }
};

TEST_F(CareerGenerationTest, ANewPlayerGetsThreeTripsMadeOfWhatTheyOwnEachWithItsOwnAgendas) {
    generation().GenerateLevels();
    ASSERT_EQ(scenarios().size(), 3u);
    // Holds raw addresses to find an agenda used twice. The scenarios keep their agendas alive
    // meanwhile, so an address can't be reused by another one.
    std::set<const Agenda*> agendas;
    int rewarded = 0;
    for (const auto& scenario : scenarios()) {
        ASSERT_EQ(scenario->stationIDs.size(), 2u) << "one stop on the way is allowed";
        EXPECT_TRUE(std::ranges::all_of(scenario->stationIDs, ownsStation));
        EXPECT_NE(scenario->stationIDs.front(), scenario->stationIDs.back());
        EXPECT_TRUE(ownsPackage(scenario->trainID));
        EXPECT_TRUE(ownsPackage(scenario->coachID));
        EXPECT_TRUE(ownsPackage(scenario->weather));
        EXPECT_TRUE(ownsPackage(scenario->time));
        const auto hours = catalogue().recordOf<ConditionClass>(scenario->time);
        EXPECT_GE(scenario->time_Data, hours->_startingRange);
        EXPECT_LE(scenario->time_Data, hours->_endRange);
        EXPECT_LE(scenario->activeAgendas.size(), 3u);
        EXPECT_FALSE(scenario->activeAgendas.empty());
        for (const auto& agenda : scenario->activeAgendas) {
            EXPECT_TRUE(agendas.insert(agenda.get()).second) << "an agenda shared by scenarios";
            // A trip between two stations makes one stop after departure, so an agenda that counts
            // stops can ask for exactly 1.
            if (countsStops(agenda->agendaName)) {
                EXPECT_EQ(agenda->numbericalTarget, 1) << nameOf(agenda->agendaName);
            }
        }
        rewarded += scenario->isRewards;
    }
    EXPECT_LE(rewarded, 1);

    // Playing one scenario changes nothing of another.
    scenarios()[0]->activeAgendas[0]->agendaStatus = AgendaStatus::complete;
    for (const auto& scenario : scenarios() | std::views::drop(1)) {
        for (const auto& agenda : scenario->activeAgendas)
            EXPECT_EQ(agenda->agendaStatus, AgendaStatus::incomplete);
    }
}

TEST_F(CareerGenerationTest, TheNumberOfScenariosFollowsTheDriverLevel) {
    // The levels lie on both sides of the steps at 10, 13 and 18: level 9 gives 3 and level 10
    // gives 4. Level 40 shows that the count stays at 7.
    for (const auto& [level, count] :
         {std::pair{1, 3}, {9, 3}, {10, 4}, {12, 4}, {13, 5}, {17, 6}, {18, 7}, {40, 7}}) {
        profile().driverLevel = level;
        EXPECT_EQ(CareerGeneration::availableRouteValue(), count) << "level " << level;
    }
}

TEST_F(CareerGenerationTest, ACompletedScenarioIsReplacedInItsPlaceAndTheOthersStay) {
    generation().GenerateLevels();
    // A copy of the list, not a reference: it keeps the replaced scenario alive, so its emptied
    // agendas can be checked, and it lets the others be compared by identity.
    const auto kept = scenarios();
    kept[1]->IsSucess = true;
    generation().GenerateLevels();
    ASSERT_EQ(scenarios().size(), 3u);
    EXPECT_EQ(scenarios()[0], kept[0]);
    EXPECT_EQ(scenarios()[2], kept[2]);
    EXPECT_NE(scenarios()[1], kept[1]);
    // The replacement takes the next running number rather than that of the scenario it replaces:
    // after 1, 2 and 3 it gets 4.
    EXPECT_EQ(scenarios()[1]->no_of_Level, MainController::simulationData.simulationCountOverAll);
    EXPECT_TRUE(kept[1]->activeAgendas.empty());

    profile().driverLevel = 10;
    generation().GenerateLevels();
    EXPECT_EQ(scenarios().size(), 4u) << "a level rise tops the list up";
}

TEST_F(CareerGenerationTest, OnlyAScenarioThatIsBuiltTakesARunningNumber) {
    // Remembers just the weather permits that were owned, so that exactly these are given back
    // later and no others.
    std::vector<Ref<Permit>> weathers;
    for (const Ref<Permit>& permit : permits().getPermitsByCategory(PermitCategory::Driving)) {
        const auto& driving = dynamic_cast<const DrivingPermit&>(*permit);
        if (driving.condition == ConditionType::Weather && permit->owned()) {
            weathers.push_back(permit);
            // An unlocked permit can be bought but does not count as owned, so the generator finds
            // no weather to use.
            permit->state = PermitState::unlocked;
        }
    }
    ASSERT_FALSE(weathers.empty());
    generation().GenerateLevels();
    EXPECT_TRUE(scenarios().empty()) << "no weather to drive in";
    // Failed attempts must leave the counter alone; otherwise the first scenario built below would
    // not be number 1.
    EXPECT_EQ(MainController::simulationData.simulationCountOverAll, 0);

    for (const Ref<Permit>& permit : weathers) permit->state = PermitState::purchased;
    generation().GenerateLevels();
    ASSERT_EQ(scenarios().size(), 3u);
    for (int number = 1; const auto& scenario : scenarios())
        EXPECT_EQ(scenario->no_of_Level, number++);
}

TEST_F(CareerGenerationTest, AStopLimitLetsTripsRunThroughMoreStations) {
    ownEverything();
    levels().GetStationCount();
    // With every permit owned the largest stop limit applies. Taking away those above 3 must bring
    // the value down to 3 on the next call, as GetStationCount works it out again.
    EXPECT_EQ(levels().inBetweenStop, 16);

    for (const Ref<Permit>& permit : permits().getPermitsByCategory(PermitCategory::Driving)) {
        const auto& driving = dynamic_cast<const DrivingPermit&>(*permit);
        if (driving.type == DrivingPermitType::StopLimit && driving.range > 3)
            permit->state = PermitState::unlocked;
    }
    levels().GetStationCount();
    EXPECT_EQ(levels().inBetweenStop, 3);
    // Level 18 gives seven scenarios, which makes it likely enough that at least one has a stop on
    // the way.
    profile().driverLevel = 18;
    generation().GenerateLevels();
    ASSERT_EQ(scenarios().size(), 7u);
    std::size_t longest = 0;
    for (const auto& scenario : scenarios()) {
        // The built-in stations only: the others are not on the device.
        EXPECT_TRUE(std::ranges::all_of(scenario->stationIDs, [](int id) { return id <= 8; }));
        // Three stops on the way plus the first and last station make five.
        EXPECT_LE(scenario->stationIDs.size(), 5u);
        longest = std::max(longest, scenario->stationIDs.size());
    }
    EXPECT_GT(longest, 2u);
}

TEST_F(CareerGenerationTest, TheChosenPermitGrowsMoreNovelAndTheOthersLessSo) {
    const CareerLevelGeneration::Permits candidates =
        permits().getPermitsByCategory(PermitCategory::Loco);
    ASSERT_GE(candidates.size(), 4u);
    // A chosen permit goes up by one to a ceiling of 10, but from 0 it goes straight to 3, the
    // last argument passed below. One passed over goes down by one but not below 1, while a permit
    // at 0 stays at 0.
    for (const auto& [chosen, before, after] : {std::tuple{true, 9, 10},
                                                {true, 10, 10},
                                                {true, 0, 3},
                                                {false, 1, 1},
                                                {false, 2, 1},
                                                {false, 0, 0}}) {
        candidates[0]->novelty = chosen ? before : 0;
        candidates[1]->novelty = chosen ? 0 : before;
        CareerLevelGeneration::NovaltyIncreases_Decrease(candidates, candidates[0]->permitId, 3);
        EXPECT_EQ((chosen ? candidates[0] : candidates[1])->novelty, after)
            << (chosen ? "chosen at " : "passed over at ") << before;
    }
    // A separate list, because PercentageOfUsage reorders the one it is given. Novelties 5, 2, 2
    // become 2, 2, 5, so the first candidate ends up last.
    std::vector<Ref<Permit>> ordered{candidates[0], candidates[1], candidates[2]};
    candidates[0]->novelty = 5;
    candidates[1]->novelty = 2;
    candidates[2]->novelty = 2;
    CareerLevelGeneration::PercentageOfUsage(ordered);
    EXPECT_EQ(ordered[0]->novelty, 2);
    EXPECT_EQ(ordered[2], candidates[0]);
}

// Adds a scenario that is not in the global list. The base constructor boots the game first, so
// the agenda controller exists when Init is called. Train 101 is the passenger train here; the
// speed test changes to 103 for goods.
class AgendaChoiceTest : public CareerGenerationTest {
protected:
    AgendaChoiceTest() {
        careerScreen().agendaController->Init();
        scenario.trainID = 101;
    }
    std::vector<std::shared_ptr<Agenda>>& choose(std::vector<int> stations) {
        scenario.stationIDs = std::move(stations);
        return CareerAgendaGeneration().AgendaCreation(scenario, *careerScreen().agendaController);
    }
    // The chooser favours the kind with the lowest stored number, and choosing a kind raises its
    // number. A lead of 100 keeps the wanted kind in front through every pick, yet other kinds can
    // still be taken when it can't be used.
    static void preferOnly(AgendaType type) {
        for (const auto other : {AgendaType::StationStop, AgendaType::Comfort, AgendaType::Accuracy,
                                 AgendaType::Timeliness, AgendaType::PayloadSpeed,
                                 AgendaType::Cabinlight, AgendaType::Headlight}) {
            preferences::setInt("Agenda" + std::string(nameOf(other)), other == type ? 0 : 100);
        }
    }
    SimulationData scenario;
};

TEST_F(AgendaChoiceTest, AFreshDeviceStartsWithPerfectAccuracyAndRotatesThroughTheKinds) {
    const auto& chosen = choose({1, 2, 3, 4});
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0]->agendaName, AgendaType::Accuracy);
    EXPECT_EQ(chosen[0]->_agendaCategoryScoreType, ScoreLevel::Perfect);
    EXPECT_NE(chosen[1]->agendaName, AgendaType::Accuracy);
    EXPECT_NE(chosen[2]->agendaName, chosen[1]->agendaName);
    // The choice is recorded in the preferences, which is what moves the next pick on to another
    // kind.
    EXPECT_EQ(preferences::getInt("AgendaAccuracy"), 1);
}

TEST_F(AgendaChoiceTest, MergedAccuracyNeverAsksForMoreStopsThanTheTripMakes) {
    preferOnly(AgendaType::Accuracy);
    const auto& chosen = choose({1, 2, 3, 4, 5});
    ASSERT_EQ(chosen.size(), 1u) << "later picks merge into the first";
    // Five stations give four stops, since the first one is the start. The merged target may not
    // go above that, or the agenda could not be completed.
    EXPECT_EQ(chosen[0]->numbericalTarget, 4) << "three picks of at least 1.25 stops, capped at 4";
    EXPECT_EQ(chosen[0]->plannedTarget, 4);
}

TEST_F(AgendaChoiceTest, ATwoStationTripTakesOneAccuracyAgendaAndThenOthers) {
    preferOnly(AgendaType::Accuracy);
    const auto& chosen = choose({1, 2});
    // With only one stop the first accuracy agenda already asks for all there is, so later picks
    // go to other kinds instead of merging, and three separate agendas remain.
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_EQ(chosen[0]->agendaName, AgendaType::Accuracy);
    EXPECT_EQ(chosen[0]->numbericalTarget, 1);
    EXPECT_NE(chosen[1]->agendaName, AgendaType::Accuracy);
    EXPECT_NE(chosen[2]->agendaName, AgendaType::Accuracy);
}

TEST_F(AgendaChoiceTest, AGoodsTrainMayGetTheSpeedAgendaAndAPassengerTrainNever) {
    ownEverything();
    profile().driverLevel = 5;
    preferOnly(AgendaType::PayloadSpeed);
    EXPECT_TRUE(std::ranges::none_of(choose({1, 2, 3}), [](const auto& agenda) {
        return agenda->agendaName == AgendaType::PayloadSpeed;
    }));
    // Drops the agendas of the first choice so that the second, for the goods train, starts from
    // an empty list.
    scenario.activeAgendas.clear();
    scenario.trainID = 103;
    const auto& chosen = choose({1, 2, 3});
    ASSERT_EQ(chosen[0]->agendaName, AgendaType::PayloadSpeed);
    const int target = static_cast<int>(chosen[0]->numbericalTarget);
    // The limit is a multiple of 5 from 55 to 140: 85 would pass, 87 or 50 would not.
    EXPECT_TRUE(target >= 55 && target <= 140 && target % 5 == 0) << target;
    EXPECT_GE(chosen.size(), 3u);
    EXPECT_LE(chosen.size(), 10u);
}

TEST(AgendaTarget, ShowsAsAPlainNumberEvenAfterAMerge) {
    // 2 x 25 % plus 2 x 33 % of two stations: the float sum is 1.1600001.
    const float merged = 2.0f * 25 / 100 + 2.0f * 33 / 100;
    // The text must drop float noise and needless decimals, so 3 shows as "3" and 1.1600001 as
    // "1.16". The case of 0 guards against trimming zeros until nothing is left.
    const std::pair<float, const char*> cases[] = {{3, "3"},        {2.4f, "2.4"},    {55, "55"},
                                                   {1.25f, "1.25"}, {merged, "1.16"}, {0, "0"}};
    for (const auto& [target, shown] : cases) EXPECT_EQ(targetText(target), shown) << target;
}

TEST_F(CareerGenerationTest, TheSpeedObjectiveGivesItsLimitInThePlayersUnitAndKeepsWithinIt) {
    Agenda speed{.agendaName = AgendaType::PayloadSpeed, .numbericalTarget = 80};
    Agenda stops{.agendaName = AgendaType::StationStop, .numbericalTarget = 2};
    EXPECT_EQ(shownTarget(speed), "80 km/h");
    EXPECT_EQ(shownTarget(stops), "2");

    std::vector<GamePlayData>& rows = MainController::optionData.gamePlayData;
    // Grows the list to at least four rows and never shrinks it, so the unit's row can be reached
    // and existing settings are kept. It is the game's own option list, so shownTarget picks up
    // the change without being told.
    rows.resize(std::max<std::size_t>(rows.size(), 4));
    rows.at(static_cast<std::size_t>(GamePlayEnumData::Speed_Unit)).gamePlayToggle = false;
    // 80 km/h is 49.7 mph: a train kept below 50 mph could still break it.
    EXPECT_EQ(shownTarget(speed), "49 mph");
    EXPECT_EQ(shownTarget(stops), "2") << "a count has no unit";
}

}  // namespace
}  // namespace velmora
