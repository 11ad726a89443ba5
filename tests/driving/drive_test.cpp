/*
 * Whole drives are played through simulated clicks, lever drags and elapsed time, and the tests
 * check the penalties, displays and train parts that result. Most plan a trip, adjust it, open the
 * drive and board the passengers before using the controls, since the driving panels are hidden
 * until boarding is over. Much of what is checked lives in static or global state, such as the
 * speed, the penalty total and the trip. Some tests load a second scene to see what is carried
 * over and what starts afresh.
 */
#include "core/app/dynamic_load.h"
#include "core/app/scene_index.h"
#include "core/trip/timetable.h"
#include "driving/controls/cab_object.h"
#include "driving/controls/driving_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stock/panto_anim.h"
#include "driving/stock/speed_needle.h"
#include "driving/stock/wiper_anim.h"
#include "driving/stops/door_script.h"
#include "network/assembly/rolling_stock.h"
#include "network/computer/ai_train_assistant.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "progression/feed/message_system.h"
#include "progression/scoring/score_controller.h"
#include "services/house_adverts.h"
#include "support/started_drive.h"
#include "theme/palette.h"

namespace velmora {
namespace {

using test::findShown;
using testing::HasSubstr;
using Drive = test::DriveTest;

// A running total for the drive, so a later check includes the earlier charges.
float penalty() {
    return ScoreController::score(ScoreType::penalty).collectiveScore;
}

TEST_F(Drive, TheDoorsAllowanceStartsWhenTheLoadingPanelCloses) {
    planTrip();
    startLoading();
    // Boarding long enough to be interrupted.
    trip().timerData.at(0).WaitingTime = 40;
    // The loading is started and waited for by hand, because the allowance must count from the
    // moment the panel closes and not from the start of loading.
    ASSERT_TRUE(runUntil([] { return !MainController::dynamicLoad->isShowing(); }, 60));
    runFrames();
    // Still inside the allowance, so nothing is charged yet. The 20 seconds after it take the
    // total time to 25.8 s and past the limit, for one charge of 20.
    runSeconds(5.8f);
    EXPECT_EQ(penalty(), 0);
    runSeconds(20);
    EXPECT_EQ(penalty(), 20);
    EXPECT_TRUE(shows("Open the doors"));

    hand.click("DoorButton");
    runSeconds(3);
    EXPECT_FALSE(shows("Open the doors"));
    hand.click("DoorButton");
    runSeconds(3);
    // The late doors cost 20, and closing them on boarding passengers adds 25.
    EXPECT_EQ(penalty(), 45) << "closed on boarding passengers";
    EXPECT_TRUE(Game::hub().doorScript->DoorTaskHandled);
}

TEST_F(Drive, LeavingWhileTheDoorsOpenIsChargedOnceAndClosesThem) {
    planTrip();
    openDrive();
    boardPassengers();
    hand.click("CabDoorButton");
    dragLever("ThrottleLever", 0.5f);
    // Six seconds under way would show a charge that is repeated, but the total must stay at one.
    runSeconds(6);
    EXPECT_GT(PlayerTrainManager::speed, 0);
    EXPECT_EQ(penalty(), 20);
    EXPECT_EQ(Game::hub().doorScript->MainDoorState, DoorState::close);
}

TEST_F(Drive, TheAdvertBannerOfTheStationViewLeavesTheDisplayClear) {
    adverts() = std::make_unique<HouseAdverts>();
    // Consent is stored before the drive opens, so the banner may be shown in it.
    preferences::setInt("advertConsent", 1);
    planTrip();
    openDrive();
    hand.click("DoorButton");
    runSeconds(2);
    EXPECT_TRUE(findShown("AdvertBanner")) << "shown while the passengers board";
    // The boarding ends with the doors still open, and the drive's display comes back.
    ASSERT_TRUE(runUntil([] { return findShown("ThrottleLever"); }, 200));
    EXPECT_EQ(Game::hub().doorScript->MainDoorState, DoorState::open);
    EXPECT_FALSE(findShown("AdvertBanner"));
    // The advert service is global, so it is emptied again for whatever runs next.
    adverts().reset();
}

TEST_F(Drive, APauseStopsTheClockAndLeavesEveryPanelAsItWas) {
    planTrip();
    openDrive();
    // The first round pauses at the platform and the second under way, since the boarding at the
    // end of the first round moves the drive on.
    for (const bool at_station : {true, false}) {
        hand.click("PauseButton");
        // Read after the pause has begun, so any later movement of the clock is a fault of the
        // pause.
        const float hour = trip().start_time;
        runSeconds(4);
        EXPECT_EQ(trip().start_time, hour);
        EXPECT_FALSE(findShown("Clock"));

        hand.click("ResumeButton");
        runSeconds(3.1f);
        EXPECT_GT(trip().start_time, hour);
        for (const char* panel : {"ThrottleLever", "CabPanel", "Speed"}) {
            // Expects shown to be the opposite of at_station: the panels stay hidden at the
            // platform and come back when driving.
            EXPECT_NE(static_cast<bool>(findShown(panel)), at_station) << panel;
        }
        boardPassengers();
    }
}

TEST_F(Drive, LoweredPantographsCutTractionForThatDriveOnly) {
    planTrip();
    openDrive();
    boardPassengers();
    // Each press is given 4 s to play out before the next.
    for (int press = 0; press < 2; ++press) {
        hand.click("PantographButton");
        runSeconds(4);
    }
    // Full throttle must yield no speed at all, so a merely weakened traction fails the check.
    dragLever("ThrottleLever", 1);
    runSeconds(1);
    EXPECT_EQ(PlayerTrainManager::speed, 0);

    hand.click("PauseButton");
    hand.click("ExitButton");
    ASSERT_TRUE(runUntil([] { return scenes::current() == kMenuScene; }, 1));
    runSeconds(1);
    openDrive();
    // The flag is static and outlives the scene, so without a reset the new drive would inherit
    // the value from the last one.
    EXPECT_FALSE(PantoAnim::isAvailable);
}

TEST_F(Drive, AfterARouteChangeTheCabSwitchesStandAsThePlayerLeftThem) {
    planTrip();
    openDrive();
    boardPassengers();
    hand.click("CabLightButton");
    hand.click("WiperButton");
    runSeconds(1);

    // An interchange reloads the drive for the leg on the other route.
    trip().currentStationIndex = 1;
    // The indices and flags are set by hand in place of driving to the interchange, and before the
    // scene is opened, so that it loads as a continuation of the trip.
    trip().targetStationIndex = 2;
    Game::reLoadScene = true;
    Game::platform_id = 1;
    MainController::dynamicLoad->OpenScene(kDriveScene);
    ASSERT_TRUE(runUntil([] { return !MainController::dynamicLoad->isShowing(); }, 60));
    boardPassengers();
    for (const char* button : {"CabLightButton", "WiperButton"}) {
        SCOPED_TRACE(button);
        // Yellow marks a switch that is on. The headlights were never touched, and their white
        // button shows that only the player's own choices are restored.
        EXPECT_EQ(findShown(button)->component<Image>()->color, theme::kYellow);
    }
    // Looked up after the reload, so these are the wipers of the newly built engine.
    const auto wipers = Game::playerTrainManager->engineBody().component<WiperAnimData>();
    EXPECT_TRUE(std::ranges::all_of(wipers->_wiperanim, &WiperAnim::sweeping));
    EXPECT_EQ(findShown("HeadlightButton")->component<Image>()->color, theme::kWhite);
}

TEST_F(Drive, AtNightTheHeadlightsThrowTheirBeamsAheadAsTheyAreSwitched) {
    planTrip();
    // Late evening, as a trip's start time is given in hours.
    trip().start_time = 23;
    openDrive();
    boardPassengers();
    // Gathers the beams of every cab component in the engine's tree, however many there are.
    const auto beamsOf = [](Object& engine) {
        std::vector<Ref<MeshRenderer>> beams;
        for (const Ref<CabComponent>& part : engine.componentsInTree<CabComponent>())
            std::ranges::copy(part->_lightbeamObj, std::back_inserter(beams));
        return beams;
    };
    const auto shown = [](const Ref<MeshRenderer>& beam) { return beam->active(); };
    // Compares with the beam material held by the hub, so a beam drawn with another material does
    // not count as lit.
    const auto lit = [](const Ref<MeshRenderer>& beam) {
        return beam->material == Game::hub()._lightBeam;
    };
    const std::vector<Ref<MeshRenderer>> own = beamsOf(Game::playerTrainManager->engineBody());
    // The checks on all or none of the beams also hold for an empty list, so they prove nothing
    // unless there are beams. The list of the computer trains is guarded in the same way.
    ASSERT_FALSE(own.empty());
    EXPECT_TRUE(std::ranges::none_of(own, shown));

    hand.click("HeadlightButton");
    // One frame lets the click take effect before the beams are looked at.
    runFrames();
    EXPECT_TRUE(std::ranges::all_of(own, shown));
    EXPECT_TRUE(std::ranges::all_of(own, lit));
    hand.click("HeadlightButton");
    runFrames();
    EXPECT_TRUE(std::ranges::none_of(own, shown));

    // A computer train's lamp has moved onto its locomotive, out of the cab that it loses.
    ASSERT_TRUE(runUntil([] { return !findComponents<AITrainAssistant>().empty(); }, 60));
    std::vector<Ref<MeshRenderer>> theirs;
    for (const Ref<CabComponent>& part : findComponents<CabComponent>()) {
        for (const Ref<MeshRenderer>& beam : part->_lightbeamObj) {
            // The search covers the whole scene, the player's locomotive included, so its beams
            // are left out by comparison with the list above.
            if (std::ranges::find(own, beam) == own.end()) theirs.push_back(beam);
        }
    }
    ASSERT_FALSE(theirs.empty());
    EXPECT_TRUE(std::ranges::all_of(theirs, lit));
}

TEST_F(Drive, TheSpeedometerNeedleTurnsWithTheSpeed) {
    planTrip();
    openDrive();
    boardPassengers();
    const auto needles = Game::playerTrainManager->engineBody().componentsInTree<SpeedNeedle>();
    ASSERT_EQ(needles.size(), 1);
    Object& needle = needles.front()->object();
    runFrames();
    // The rest position is the zero of the measurement, taken before the throttle is moved.
    const Quat at_rest = needle.localRotation();

    dragLever("ThrottleLever", 1);
    ASSERT_TRUE(runUntil([] { return PlayerTrainManager::speed > 40; }, 30));
    runFrames();
    // The top speed stands at four fifths of the scale's sweep.
    const float expected =
        0.8f * PlayerTrainManager::speed / static_cast<float>(PlayerTrainManager::maxspeed) * 270;
    // The needle's turn from rest as a bare angle: at half the top speed it should be 0.8 x 0.5 x
    // 270 = 108 degrees. The angle carries no sign, so the sense of rotation is not checked.
    const float turned = glm::degrees(glm::angle(glm::inverse(at_rest) * needle.localRotation()));
    EXPECT_NEAR(turned, expected, 2);
}

TEST_F(Drive, TheEmergencyBrakeStopsATrainWithTwoLevers) {
    planTrip();
    // With this option off the train has separate throttle and brake levers. It is changed before
    // the drive opens.
    MainController::optionData.gamePlayData.at(1).gamePlayToggle = false;
    openDrive();
    boardPassengers();
    dragLever("ThrottleLever", 1);
    ASSERT_TRUE(runUntil([] { return PlayerTrainManager::speed > 25; }, 20));
    // The cab panel slides away when the bottom of the screen is left alone, and a touch there
    // brings it back before the next click.
    hand.clickAt({640, 5});
    runSeconds(1);
    hand.click("EmergencyButton");
    // The brake lever has to jump to its full count at the click itself, while the train is given
    // time to come to a stand.
    EXPECT_EQ(Game::hub().drivingControls->brakeCounterTranslation(), 1);
    EXPECT_TRUE(runUntil([] { return PlayerTrainManager::speed == 0; }, 8));
}

TEST_F(Drive, AGoodsTrainCarriesItsBuiltInPayloadAndNeedsNoDoors) {
    planTrip();
    trip().engine_id = kGoodsEngine;
    trip().coach_id = kGoodsWagons;
    trip().payloadId = 401;
    openDrive();
    EXPECT_FALSE(findShown("DoorButton"));
    boardPassengers();
    const Object& wagon = Game::playerTrainManager->cars().back()->object();
    // The payload hangs as a single child at the load point of the last wagon.
    EXPECT_EQ(wagon.findChild("LoadPoint")->childCount(), 1);
}

TEST_F(Drive, TheBannerOfARoundTripUsesTheRowOfThisVisit) {
    planTrip({1, 2, 3, 2, 1});
    openDrive();
    // Index 3 is the second visit to station 2. A lookup by station would find row 1 and show the
    // arrival of the first visit.
    trip().targetStationIndex = 3;
    Game::hub().messageSystem->AgendaTaskController(true);
    runSeconds(3);
    EXPECT_THAT(test::shownText("TaskBanner/Task"),
                HasSubstr("Fenwick Cross by " + clockText(trip().timerData.at(3).arrivalData)));
}

TEST_F(Drive, MissingContentSaysSoAndGoesBackToTheMenu) {
    const std::pair<std::function<void()>, const char*> kCases[] = {
        {[] { trip().engine_id = 106; }, "The train for this trip is not on this device"},
        {[] { trip().route_id = catalogue().GetCityClassFromID(9)->route_id.front(); },
         "The route for this trip is not on this device"}};
    // The trip is planned once and the spoiled engine is not put right here, so the second case
    // lacks both train and route and must still name the route.
    planTrip();
    for (const auto& [spoil, complaint] : kCases) {
        spoil();
        openDrive();
        EXPECT_EQ(scenes::current(), kMenuScene);
        EXPECT_TRUE(shows(complaint));
    }
}

}  // namespace
}  // namespace velmora
