/*
 * Drives the career menu by simulated clicks and checks both the text shown and the trip state
 * behind it. The fixture boots the menu, and the tests then go from the main menu to the map, the
 * confirmation page or the driver's page. The chosen scenario is held in two shared places: the
 * list in MainController and the "SetSenario" preference, which is an index into that list.
 * chooseScenario changes both and ends on the map, so openConfirmation can follow it directly.
 * Pressing Begin shows the loading panel, and the tests read the trip after that.
 */
#include "core/app/dynamic_load.h"
#include "core/app/scene_index.h"
#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "core/trip/simulation_data.h"
#include "menus/career/career_map_screen_controller.h"
#include "menus/career/network_diagram.h"
#include "menus/profile/career_profile_screen_controller.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/agendas/agenda.h"
#include "progression/career/career_level_generation.h"
#include "progression/permits/permit_controller.h"
#include "services/house_adverts.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;

// The helpers look up the screens and the trip at the moment of the call, so they stay right when
// a test leaves the career and opens it again.
class CareerTest : public test::MenuTest {
protected:
    /// With the game's own adverts, which the consent allows.
    explicit CareerTest(bool with_adverts = false) {
        // The adverts and the consent must be in place before boot(), so that the menu starts with
        // them.
        if (with_adverts) {
            adverts() = std::make_unique<HouseAdverts>();
            preferences::setInt("advertConsent", 1);
        }
        boot();
    }
    static CareerScreenController& careerScreen() {
        return menuFrame().screen<CareerScreenController>(ScreenNames::career);
    }
    static CareerMapScreenController& map() {
        return dynamic_cast<CareerMapScreenController&>(*careerScreen().SubMenuScreens[0]);
    }
    // Returns the live list by reference, so assigning to an element replaces the scenario that
    // the menu offers.
    static std::vector<std::shared_ptr<SimulationData>>& scenarios() {
        return MainController::simulationData.simulations;
    }
    static std::vector<int> stops() {
        std::vector<int> ids;
        for (const StationListClass& stop : trip().StationList) ids.push_back(stop.city->stationid);
        return ids;
    }
    /// Next on the map, and the time that the page takes to slide in.
    void openConfirmation() {
        // Without the wait, later clicks and lookups could meet the page while it is still moving.
        next();
        runSeconds(0.6f);
    }
    /// Puts a scenario of these parts first on the map, with agendas that count its stops.
    void chooseScenario(std::vector<int> stations, int coach = 121) {
        hand.click("Career");
        // Starts from a copy of the first scenario, so what is not set below, such as its train
        // and time, keeps usable values. The list must not be empty here.
        auto scenario = std::make_shared<SimulationData>(*scenarios().front());
        scenario->stationIDs = std::move(stations);
        // Worked out from the scenario's own list, since the parameter has been moved from by now.
        scenario->routeID = CareerLevelGeneration::FetchRouteIdFromFromRoute(scenario->stationIDs);
        scenario->coachID = coach;
        // The origin is no stop to be made: stations 1, 2, 3, 4 give a target of 3.
        const float stops = static_cast<float>(scenario->stationIDs.size() - 1);
        scenario->activeAgendas = {
            std::make_shared<Agenda>(
                Agenda{.agendaName = AgendaType::StationStop,
                       .numbericalTarget = stops,
                       .plannedTarget = stops,
                       .title = "STATION STOPS",
                       .phrase = "Stop at <size=30>#</size> stations in this scenario."}),
            std::make_shared<Agenda>(Agenda{.agendaName = AgendaType::Accuracy,
                                            ._agendaCategoryScoreType = ScoreLevel::Good,
                                            .numbericalTarget = stops,
                                            .plannedTarget = stops,
                                            .title = "STOPPING ACCURACY",
                                            .phrase = "Achieve <size=30>#</size> Good Accuracy."})};
        // The map is already open with the old scenario, so the career is left through its dialog
        // and opened again to take up the new one. Index 0 makes it the chosen one whatever was
        // stored before.
        scenarios().front() = scenario;
        hand.pressEscape();
        hand.click("Yes");
        preferences::setInt("SetSenario", 0);
        hand.click("Career");
    }
};

TEST_F(CareerTest, TheCareerButtonOpensTheMapWithTheChosenScenarioMarked) {
    hand.click("Career");
    ASSERT_EQ(currentScreen(), ScreenNames::career);
    ASSERT_EQ(scenarios().size(), 3u);
    EXPECT_TRUE(findShown("Scenario2"));
    EXPECT_EQ(shownText("Next"), "BEGIN");

    hand.click("Scenario1");
    const SimulationData& chosen = *scenarios()[1];
    // Compares pointers, so the screen must hold the very scenario in the list and not an equal
    // copy.
    EXPECT_EQ(careerScreen().currentScenario, scenarios()[1]);
    EXPECT_EQ(preferences::getInt("SetSenario"), 1);
    EXPECT_EQ(Game::gamemode, GameMode::career_mode);
    EXPECT_EQ(stops(), chosen.stationIDs);
    EXPECT_EQ(trip().engine_id, chosen.trainID);
    EXPECT_EQ(trip().start_time, chosen.time_Data);
    EXPECT_EQ(trip().activeAgendas, chosen.activeAgendas);
    for (const Ref<CityClass>& city : catalogue().routeMap().cities) {
        // Junctions are cities of the route map too, but no station to be marked.
        if (city->isJunction()) continue;
        const bool on_trip = std::ranges::count(chosen.stationIDs, city->stationid) > 0;
        // The mark and the written name must agree: stations on the trip have both, the others
        // neither.
        EXPECT_EQ(map().diagram->marks(city->stationid), on_trip) << city->name();
        EXPECT_EQ(static_cast<bool>(findShown("Network/Diagram/" + city->name() + "/Name")),
                  on_trip);
    }
    EXPECT_EQ(map().diagram->mapPositions.size(), 18u) << "every station of the network";

    hand.pressEscape();
    EXPECT_TRUE(shows("LEAVE THE CAREER?"));
    hand.click("No");
    // Answering No must leave the career open; only Yes goes back to the main menu.
    EXPECT_EQ(currentScreen(), ScreenNames::career);
    hand.pressEscape();
    hand.click("Yes");
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);
    hand.click("Career");
    EXPECT_EQ(careerScreen().currentScenario, scenarios()[1]) << "the choice is remembered";
}

TEST_F(CareerTest, AStoredChoiceBeyondTheListFallsBackToTheFirst) {
    // The list holds three scenarios, so 9 would index past its end if it were used unchecked.
    preferences::setInt("SetSenario", 9);
    hand.click("Career");
    EXPECT_EQ(careerScreen().currentScenario, scenarios()[0]);
}

TEST_F(CareerTest, TheConfirmationListsTheTripAndItsObjectivesAndStartsIt) {
    chooseScenario({1, 2, 3});
    openConfirmation();
    ASSERT_EQ(careerScreen().subScreen(), CareerSubScreenNames::conformation);
    EXPECT_FALSE(findShown("Next"));
    EXPECT_EQ(shownText("Stop0/Info"), "Origin");
    EXPECT_EQ(shownText("Stop2/Info"), "Destination");
    // The target is 2 when the train calls at station 2 and 1 when it runs through, so both texts
    // are accepted.
    EXPECT_TRUE(shows("Stop at <size=30>2</size> stations in this scenario.") ||
                shows("Stop at <size=30>1</size> stations in this scenario."));
    EXPECT_TRUE(MainController::lastPlayedCareer);

    // Marked complete beforehand, so that finding it incomplete after Begin proves that starting a
    // trip resets its agendas.
    trip().activeAgendas[0]->agendaStatus = AgendaStatus::complete;
    hand.click("Begin");
    EXPECT_TRUE(MainController::dynamicLoad->isShowing());
    EXPECT_EQ(trip().careerData, scenarios()[0]);
    EXPECT_EQ(trip()._tripType, TripType::singleTrip);
    // The number of cars is checked as a range, 5 to 9, and not as one fixed value.
    EXPECT_GE(trip().number_of_cars, 5);
    EXPECT_LE(trip().number_of_cars, 9);
    EXPECT_EQ(trip().activeAgendas[0]->agendaStatus, AgendaStatus::incomplete);
    EXPECT_EQ(trip().payloadId, 0);
}

TEST_F(CareerTest, RunningThroughStationsLowersTheTargetsThatCountStops) {
    // Coach 124 makes this a goods train. Four stations give a planned target of 3, and running
    // through the two in the middle lowers it to 1, the destination.
    chooseScenario({1, 2, 3, 4}, 124);
    openConfirmation();
    EXPECT_EQ(stops(), std::vector({1, 2, 3, 4}));
    EXPECT_EQ(trip().StationList[1].stopState, StopState::skip) << "goods trains run through";
    EXPECT_EQ(trip().StationList[2].stopState, StopState::skip);
    EXPECT_EQ(shownText("Stop1/Arrival"), "---");
    EXPECT_TRUE(shows("Stop at <size=30>1</size> stations in this scenario."));
    for (const auto& agenda : trip().activeAgendas) EXPECT_EQ(agenda->numbericalTarget, 1);

    hand.pressEscape();
    EXPECT_EQ(careerScreen().subScreen(), CareerSubScreenNames::map);
    // Going back to the map may either clear the stops or keep them; what it must not leave is a
    // different list.
    EXPECT_TRUE(trip().StationList.empty() || stops() == std::vector({1, 2, 3, 4}));
    // Only numbericalTarget is lowered; plannedTarget still tells how many stops the scenario was
    // planned with.
    EXPECT_EQ(scenarios()[0]->activeAgendas[0]->plannedTarget, 3) << "the scenario keeps its own";
}

TEST_F(CareerTest, ACareerTripKeepsItsScenariosRouteAndCountsEveryStationOnIt) {
    chooseScenario({1, 2, 3, 4}, 124);
    openConfirmation();
    // The origin has no arrival and the destination no departure, so dashes stand in their place.
    EXPECT_EQ(shownText("Stop0/Arrival"), "---");
    EXPECT_EQ(shownText("Stop3/Info"), "Destination");
    EXPECT_EQ(shownText("Stop3/Departure"), "---");
    hand.click("Begin");
    EXPECT_EQ(trip().route_id, scenarios()[0]->routeID);
    // Four stations without the origin make 3. The target index is also 3, the last place in the
    // list, because the two stops between are skipped.
    EXPECT_EQ(trip().number_of_stations, 3) << "the stations run through count too";
    EXPECT_EQ(trip().currentStationIndex, 0);
    EXPECT_EQ(trip().targetStationIndex, 3) << "the goods train runs through to the end";
}

TEST_F(CareerTest, MissingCoachesAreDownloadedBeforeTheTrip) {
    // With everything owned, buying is out of the way and the missing download alone decides what
    // the button offers.
    ownEverything();
    chooseScenario({1, 2}, 122);
    EXPECT_EQ(map().access(), NextFace::download);
    EXPECT_EQ(shownText("Next"), "DOWNLOAD");
    next();
    EXPECT_EQ(currentScreen(), ScreenNames::permit);
    // The shop must open at the permit of the missing coach itself, and Escape must lead back to
    // the career, not to the main menu.
    EXPECT_EQ(PermitController::currentPermitID, catalogue().GetAssetFromID(122)->PermitId);
    hand.pressEscape();
    EXPECT_EQ(currentScreen(), ScreenNames::career);
}

TEST_F(CareerTest, TheMenuOpensOnTheCareerAfterACareerTrip) {
    // The flag is set by hand in place of playing a trip; the menu scene is then loaded anew and
    // has to read it.
    MainController::lastPlayedCareer = true;
    scenes::load(kMenuScene);
    runFrames(5);
    EXPECT_EQ(currentScreen(), ScreenNames::career);
    EXPECT_TRUE(findShown("Scenario0"));
}

TEST_F(CareerTest, TheDriversPageShowsAllTheHoursAndTheDesignation) {
    // 25 hours and 59 minutes, in seconds. The page must show 25 hours: the minutes are cut off,
    // not rounded up, and the hours do not start again after a day.
    profile().totalPlayableTime = 25 * 3600 + 59 * 60;
    profile().driverLevel = 7;
    profile().playerXp = 525;
    hand.click("Career");
    hand.click("DriverTab");
    EXPECT_EQ(careerScreen().subScreen(), CareerSubScreenNames::profile);
    EXPECT_FALSE(findShown("Next"));
    EXPECT_EQ(shownText("Time spent/Words/Value"), "25 hours");
    EXPECT_EQ(shownText("Experience/Level/DriverLevel"), "7");
    EXPECT_EQ(shownText("Designation"), "JUNIOR DRIVER");
    // At level 7, 525 points must fill the bar exactly halfway.
    EXPECT_FLOAT_EQ(findShown("Experience/Fill")->component<Image>()->fill_amount, 0.5f);
    hand.pressEscape();
    EXPECT_EQ(careerScreen().subScreen(), CareerSubScreenNames::map);

    // Pairs the first and last level of a band with its index, so a limit that is off by one shows
    // up: 14 is still band 1 and 15 is already band 2. Band 6 starts at 90.
    for (const auto& [level, band] : {std::pair{1, 0},
                                      {4, 0},
                                      {5, 1},
                                      {14, 1},
                                      {15, 2},
                                      {24, 2},
                                      {25, 3},
                                      {44, 3},
                                      {45, 4},
                                      {64, 4},
                                      {65, 5},
                                      {89, 5},
                                      {90, 6}}) {
        EXPECT_EQ(designationIndex(level), band) << "level " << level;
    }
}

TEST_F(CareerTest, ANewDriversHoursReadRightInEachLanguage) {
    // Twenty minutes are less than an hour, so the count shown is zero, where languages differ in
    // singular and plural.
    profile().totalPlayableTime = 20 * 60;
    // The language is loaded before the page opens. The two Escapes and Yes lead from the driver's
    // page over the map and the dialog to the main menu, where the next call starts.
    const auto hours = [this](int language) {
        MainController::optionData.language = language;
        LocalizationManager::instance->loadChosenLanguage();
        hand.click("Career");
        hand.click("DriverTab");
        std::string shown = shownText("Time spent/Words/Value");
        hand.pressEscape();
        hand.pressEscape();
        hand.click("Yes");
        return shown;
    };
    EXPECT_EQ(hours(0), "0 hours");
    EXPECT_EQ(hours(2), "0 heure") << "French counts none in the singular";
    EXPECT_EQ(hours(1), "0 Stunden");
}

TEST_F(CareerTest, TheDriversPageSpeaksInThePlayersWordsAndUnits) {
    // Despite its name the field counts metres: 16,100 shows as 16.1 km, and as 10 miles after the
    // change of unit.
    profile().milesDriven = 16'100;
    profile().topSpeed = 100;
    profile().playerXp = 75;
    const auto openPage = [this] {
        hand.click("Career");
        hand.click("DriverTab");
    };
    openPage();
    EXPECT_EQ(shownText("Distance driven/Words/Value"), "16.1 km");
    EXPECT_EQ(shownText("Top speed/Words/Value"), "100 km/h");
    EXPECT_EQ(shownText("DriverXp"), "75 XP");
    EXPECT_EQ(shownText("Favourite station/Words/Value"), "None yet") << "not a stored \"Nil\"";
    EXPECT_EQ(shownText("Longest streak/Words/Value"), "1 day");

    hand.pressEscape();
    hand.pressEscape();
    hand.click("Yes");
    // Only the unit setting changes; the stored distance and speed stay as they were, so 100 km/h
    // must now read 62.14 mph.
    click({"Settings", "Speed Unit/Switch", "Back"});
    openPage();
    EXPECT_EQ(shownText("Distance driven/Words/Value"), "10 mi");
    EXPECT_EQ(shownText("Top speed/Words/Value"), "62.14 mph");
}

class RewardedCareerTest : public CareerTest {
protected:
    RewardedCareerTest() : CareerTest(true) {}
    // The adverts are global and would otherwise still be there for tests that expect none.
    ~RewardedCareerTest() override { adverts().reset(); }
};

TEST_F(RewardedCareerTest, AScenarioThatAsksForAnAdvertStartsOnlyOnceItIsWatched) {
    chooseScenario({1, 2});
    // Set after chooseScenario, which puts a new scenario in the first place, and before the
    // confirmation opens, so that its button asks for the advert.
    scenarios().front()->isRewards = true;
    openConfirmation();
    EXPECT_EQ(shownText("Begin"), "WATCH AD TO PLAY");
    runSeconds(1);
    hand.click("Begin");
    runFrames(2);
    ASSERT_TRUE(findShown("AdvertFullScreen"));
    EXPECT_FALSE(MainController::dynamicLoad->isShowing()) << "before the advert is watched";
    // Waits half a second longer than the reward needs, so that closing the advert counts as
    // having watched it.
    runSeconds(HouseAdverts::kRewardSeconds + 0.5f);
    hand.click("AdvertClose");
    runFrames(2);
    EXPECT_TRUE(MainController::dynamicLoad->isShowing());
    // The watched advert clears the demand on the scenario itself.
    EXPECT_FALSE(scenarios().front()->isRewards);
    EXPECT_EQ(trip().careerData, scenarios().front());
}

}  // namespace
}  // namespace velmora
