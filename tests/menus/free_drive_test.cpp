/*
 * Walks through setting up a free trip by simulated clicks, and checks the step shown and the trip
 * being built. The steps run train, coach, origin, destination, weather, time and confirmation;
 * Next goes one forward and Escape one back. A locked choice leads to the shop instead, and
 * buyInShop grants the permit there and returns to the step that was left. Tests that are not
 * about locks call ownEverything first. The last test leaves the menu aside and checks the
 * timetable's arithmetic directly.
 */
#include "core/app/dynamic_load.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "menus/free_drive/drive_screen_controller.h"
#include "menus/free_drive/route/reachable_stations.h"
#include "platform/base/random.h"
#include "platform/ui/queries.h"
#include "support/menu_fixture.h"

namespace velmora {
namespace {

using enum DriveSubScreenNames;
using test::findShown;
using test::shownText;
using testing::ElementsAre;

class FreeDriveTest : public test::MenuTest {
protected:
    FreeDriveTest() { boot(); }

    // The step is read from the screen itself, which must exist even when another one is in front.
    static DriveSubScreenNames step() {
        return menuFrame().screen<DriveScreenController>(ScreenNames::drive).step();
    }
    static std::vector<int> stops() {
        std::vector<int> ids;
        for (const StationListClass& stop : trip().StationList) ids.push_back(stop.city->stationid);
        return ids;
    }
    void openDestinations() {
        hand.click("Drive");
        // Three steps on from the train: coach, origin, destination.
        next(3);
    }
    void buyInShop(int permit_id) {
        ASSERT_EQ(currentScreen(), ScreenNames::permit);
        ASSERT_EQ(PermitController::currentPermitID, permit_id);
        // Grants the permit directly instead of pressing a buy button, then leaves the shop. A
        // failed ASSERT ends only this helper, and the calling test goes on.
        permits().ChangeState(permit_id, PermitState::purchased);
        hand.pressEscape();
    }
};

TEST_F(FreeDriveTest, ANewPlayerSetsUpATripAndStartsIt) {
    openDestinations();
    hand.click("Stations/Harrow Mill");
    next(3);
    click({"MoreCars", "Stop1/StopSwitch"});
    EXPECT_EQ(shownText("Stop1/Arrival"), "---");
    EXPECT_EQ(shownText("Stop2/Arrival"), clockText(trip().timerData.at(2).arrivalData));
    // The train weighs its engine and six cars, the sixth added by MoreCars.
    EXPECT_EQ(shownText("TotalWeight"), std::to_string(weightOf(101) + 6 * weightOf(121)));
    hand.click("Begin");

    EXPECT_TRUE(MainController::dynamicLoad->isShowing());
    EXPECT_THAT(stops(), ElementsAre(1, 2, 3));
    // With stop 1 switched off, the next place to halt is index 2, and only the destination counts
    // as a station. A career trip differs here and counts the stations run through as well.
    EXPECT_EQ(trip().targetStationIndex, 2);
    EXPECT_EQ(trip().number_of_stations, 1);
    EXPECT_EQ(trip().weather, 0);
    EXPECT_EQ(trip().start_time, 8);
    EXPECT_EQ(Game::gamemode, GameMode::custom_mode);

    hand.pressEscape();
    EXPECT_EQ(trip().StationList.size(), 3u)
        << "Escape reached the set-up behind the loading panel";
    EXPECT_EQ(step(), conformed);
}

TEST_F(FreeDriveTest, AFolderThatTakesNoSaveStillLetsATripBeSetUpAndBegun) {
    // A folder in the place of each file refuses every save, even to root.
    for (const char* name : {"DriverData.dat", "PlayerData.dat"}) {
        // The file has to go first, since a folder cannot be created where a file of that name
        // exists.
        std::filesystem::remove(data.path() / name);
        std::filesystem::create_directory(data.path() / name);
    }
    openDestinations();
    hand.click("Stations/Harrow Mill");
    next(3);
    ASSERT_EQ(step(), conformed);
    hand.click("Begin");
    EXPECT_TRUE(MainController::dynamicLoad->isShowing());
    // Still being a folder shows that beginning the trip did not replace what stood in the way of
    // the save.
    EXPECT_TRUE(std::filesystem::is_directory(data.path() / "DriverData.dat"));
}

TEST_F(FreeDriveTest, LocomotiveCardsGiveTheTopSpeedInThePlayersUnit) {
    hand.click("Drive");
    EXPECT_EQ(shownText("Facts/Speed/Value"), "200 km/h");
    hand.pressEscape();
    click({"Settings", "Speed Unit/Switch", "Back", "Drive"});
    // 200 km/h are 124.27 mph, shown without decimals.
    EXPECT_EQ(shownText("Facts/Speed/Value"), "124 mph");
}

TEST_F(FreeDriveTest, OneEscapeIsOneStep) {
    hand.click("Drive");
    // Six presses lead from the train to the confirmation. Five Escapes then go back to the train,
    // and a sixth leaves for the main menu without opening the exit dialog as well.
    next(6);
    for (const DriveSubScreenNames expected : {time, weather, fromroute, coach, train}) {
        hand.pressEscape();
        EXPECT_EQ(step(), expected);
    }
    hand.pressEscape();
    EXPECT_EQ(currentScreen(), ScreenNames::mainmenu);
    EXPECT_FALSE(findShown("ExitDialog"));

    hand.pressEscape();
    hand.click("Yes");
    EXPECT_TRUE(application::quitRequested());
}

TEST_F(FreeDriveTest, RoundAndMultiTripsJoinTheirLegs) {
    ownEverything();
    openDestinations();
    click({"Stations/Harrow Mill", "RoundTrip", "Next"});
    // The way back is joined to the way out with the turning station 3 listed once, not twice.
    EXPECT_THAT(stops(), ElementsAre(1, 2, 3, 2, 1));
    EXPECT_EQ(trip().ending_station, 1);

    click({"ToTab", "MultiTrip", "AddLeg", "Stations/Fenwick Cross", "WeatherTab"});
    // The added leg starts where the first one ended, so 1, 2, 3 is followed by 2 alone.
    EXPECT_THAT(stops(), ElementsAre(1, 2, 3, 2));
    next(2);
    hand.click("Stop2/StopSwitch");
    // Stop 2 is where the two legs meet, so its switch offers turning round there.
    EXPECT_EQ(trip().StationList.at(2).stopState, StopState::rotate);

    // Going back to a single trip must drop the added leg.
    click({"Back", "Back", "ToTab", "MultiTrip", "AddLeg", "SingleTrip", "Next"});
    EXPECT_THAT(stops(), ElementsAre(1, 2, 3));
}

TEST_F(FreeDriveTest, TheStopLimitAndUnownedStationsBoundTheDestinations) {
    const Ref<CityClass> aldmere = catalogue().GetCityClassFromID(1);
    EXPECT_EQ(stopLimit(), 1);
    // Before anything is owned even a limit of 16 stops reaches only two stations, so ownership is
    // the bound. Once everything is owned, a limit of 1 again gives two, and stopLimit(), asked
    // anew, gives seven.
    EXPECT_EQ(reachableStations(aldmere, 16).size(), 2u);
    ownEverything();
    EXPECT_EQ(reachableStations(aldmere, 1).size(), 2u);
    EXPECT_EQ(reachableStations(aldmere, stopLimit()).size(), 7u)
        << "other routes are not downloaded";
}

TEST_F(FreeDriveTest, ALockedChoiceLeadsToTheShopAndItsStepIsResumed) {
    click({"Drive", "Heron D2"});
    EXPECT_EQ(shownText("Next"), "BUY");
    next();
    buyInShop(102);
    // The engine that led to the shop is chosen on return, without a second click on its card.
    EXPECT_EQ(trip().engine_id, 102);
    next(3);

    hand.click("RoundTrip");
    buyInShop(212);
    EXPECT_EQ(step(), torooute);
    next(2);

    const Rect slider = ui::screenRect(*findShown("TimeSlider"));
    // Dragged to its right end, the slider stops at the last quarter of an hour, 23:45, which the
    // trip holds as 23.75.
    hand.drag(slider.centre(), slider.max);
    EXPECT_EQ(shownText("TimeValue"), "23:45");
    next();
    buyInShop(316);
    next();

    hand.click("DoubleHeading/Locked");
    buyInShop(211);
    EXPECT_EQ(step(), conformed);
    EXPECT_TRUE(trip().is_DoubleEngine);
    EXPECT_EQ(trip().start_time, 23.75f);
}

TEST_F(FreeDriveTest, AnEntryWithoutItsPermitIsShownLockedRatherThanBreakingTheClick) {
    constexpr int kNoSuchPermit = 9999;
    // The permits are changed after the menu has booted, so the catalogue now points to one that
    // does not exist. The cards must then offer BUY, and weightOf must answer 0.
    catalogue().GetAssetFromID(102)->PermitId = kNoSuchPermit;
    catalogue().GetCityClassFromID(3)->permitId = kNoSuchPermit;
    hand.click("Drive");
    next(2);
    ASSERT_EQ(step(), fromroute);
    hand.click("Stations/Harrow Mill");
    EXPECT_EQ(shownText("Next"), "BUY");
    // Back from the origin over the coach to the train.
    for (int steps = 0; steps < 2; ++steps) hand.pressEscape();
    ASSERT_EQ(step(), train);
    hand.click("Heron D2");
    EXPECT_EQ(shownText("Next"), "BUY");
    EXPECT_EQ(weightOf(102), 0);
}

TEST_F(FreeDriveTest, ThePayloadOutlastsTheCoachStepAndTheChoicesAreSaved) {
    ownEverything();
    click({"Drive", "Bison G4", "Logs", "Next", "Plato F2"});
    next(5);
    EXPECT_GT(trip().payloadId, 0);
    EXPECT_EQ(trip().number_of_cars, 7);

    // Empties the record in memory, so the engine and coach found after reopening cannot have come
    // from it.
    MainController::driverData = {};
    menuFrame().ShowScreen(ScreenNames::mainmenu);
    click({"Drive", "Next"});
    EXPECT_EQ(trip().engine_id, 103);
    EXPECT_EQ(trip().coach_id, 124);
}

TEST_F(FreeDriveTest, TheLastOriginComesBackWithItsDestination) {
    ownEverything();
    hand.click("Drive");
    next(2);
    // Runs the trip from station 3 to station 1, the reverse of the usual order, so that a default
    // origin cannot pass for the remembered one.
    click({"Stations/Harrow Mill", "Next", "Stations/Aldmere", "Next"});
    EXPECT_EQ(trip().ending_station, 1);

    menuFrame().ShowScreen(ScreenNames::mainmenu);
    hand.click("Drive");
    next(2);
    EXPECT_EQ(trip().starting_station, 3);
    click({"Next", "Next"});
    EXPECT_EQ(trip().ending_station, 1) << "the saved place names the same station";
}

TEST_F(FreeDriveTest, NoOrderOfPressesLosesTheStepOrConfirmsAnIncompleteTrip) {
    // Names listed more than once are drawn more often: Next is 6 of the 22 entries, so the walk
    // tends forward, and Kestrel E1 comes up twice as often as the locked Heron D2.
    constexpr std::array kPresses{"Next",
                                  "Next",
                                  "Next",
                                  "Next",
                                  "Next",
                                  "Next",
                                  "Back",
                                  "LocoTab",
                                  "CoachTab",
                                  "FromTab",
                                  "ToTab",
                                  "WeatherTab",
                                  "TimeTab",
                                  "ConfirmTab",
                                  "Cards/Heron D2",
                                  "Cards/Kestrel E1",
                                  "Cards/Kestrel E1",
                                  "Weathers/Rain",
                                  "Weathers/Clear",
                                  "Weathers/Clear",
                                  "MultiTrip",
                                  "LocoOnly/Locked"};
    // A fixed seed gives the same presses in each run, so a failure can be repeated.
    random::seed(1);
    int confirmations = 0;
    for (int press = 0; press < 1200; ++press) {
        // A press may have led to the shop or the main menu; the walk goes on from the set-up
        // screen.
        if (currentScreen() != ScreenNames::drive) menuFrame().ShowScreen(ScreenNames::drive);
        // At least one step's content must be visible, or the set-up has lost its place.
        ASSERT_TRUE(findShown("Cards/Name") || findShown("Stations/Name") ||
                    findShown("Weathers") || findShown("Begin"));
        if (findShown("Begin")) {
            ++confirmations;
            // However the confirmation was reached, the trip may hold only what a new player has:
            // engine 101, weather 0 and the start at 8, along with a coach and at least two
            // stations.
            ASSERT_EQ(trip().engine_id, 101);
            ASSERT_GT(trip().coach_id, 0);
            ASSERT_GE(trip().StationList.size(), 2u);
            ASSERT_EQ(trip().weather, 0);
            ASSERT_EQ(trip().start_time, 8);
        }
        const char* target = kPresses.at(random::range(0, int{kPresses.size()}));
        // A control that is not on the current step is passed over, but still uses up one of the
        // 1200 presses.
        if (findShown(target)) hand.click(target);
    }
    // Without a single confirmation the checks inside the loop would have passed without running.
    EXPECT_GT(confirmations, 0);
}

TEST_F(FreeDriveTest, ASkippedStopBringsLaterTimesForwardByTheDwellBookedThere) {
    setStops({1, 2, 3});
    trip().timerData = {{.WaitingTime = 30},
                        {.timerData = 10, .WaitingTime = 36},
                        {.timerData = 10, .WaitingTime = 30}};
    scheduleStops(trip());
    EXPECT_EQ(clockText(trip().timerData[0].depatureData), "08:19");
    // From 08:19, a run of 10 minutes and 12 for the booked 36 give 08:41; 12 more at the platform
    // give 08:53.
    EXPECT_EQ(clockText(trip().timerData[1].arrivalData), "08:41");
    EXPECT_EQ(clockText(trip().timerData[1].depatureData), "08:53");
    // Times past midnight wrap round: 25.5 hours are half past one.
    EXPECT_EQ(clockText(25.5f), "01:30");

    // Kept before the second scheduling overwrites it. Times are in hours, so the 24 minutes saved
    // by the skipped stop are 0.4.
    const float arrival = trip().timerData[2].arrivalData;
    trip().StationList[1].stopState = StopState::skip;
    scheduleStops(trip());
    // Twelve minutes on each side of the stop of 36.
    EXPECT_NEAR(trip().timerData[2].arrivalData, arrival - 0.4f, 1e-5);
}

}  // namespace
}  // namespace velmora
