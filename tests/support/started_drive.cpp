/*
 * Takes the booted game into a drive and then plays it by its controls. `planTrip` fills in the
 * trip, `openDrive` loads it and `boardPassengers` waits for the levers, in that order, before the
 * two driving methods can work through their common loop in `drive`. That loop reads the limit and
 * the distance from the display, but speed and lever position straight from the game.
 */
#include "support/started_drive.h"

#include "core/app/dynamic_load.h"
#include "core/app/scene_index.h"
#include "core/trip/timetable.h"
#include "driving/controls/driving_controller.h"
#include "driving/controls/lever_dial.h"
#include "driving/end_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "platform/graphics/screen.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"

namespace velmora::test {

void DriveTest::planTrip(const std::vector<int>& station_ids) {
    boot();
    ownEverything();
    profile().simulationCompleted = 99;
    // Not the first drive, so no frame-rate probe speaks up in the middle of a test.
    preferences::setInt("checkFrame", 1);
    setStops(station_ids);
    trip().engine_id = 101;
    trip().coach_id = 121;
    // Both ends come from the list of stops, so the trip needs at least one.
    trip().StartingStation = trip().StationList.front().city;
    trip().EndingStation = trip().StationList.back().city;
    trip().starting_station = trip().StartingStation->stationid;
    trip().ending_station = trip().EndingStation->stationid;
    trip().route_id = trip().StartingStation->route_id.front();
    Game::gamemode = GameMode::custom_mode;
}

void DriveTest::startLoading() {
    trip().currentStationIndex = trip().targetStationIndex = 0;
    drawUpTimetable(trip());
    scheduleStops(trip());
    trip().ClearData();
    MainController::dynamicLoad->OpenScene(kDriveScene);
}

void DriveTest::openDrive() {
    startLoading();
    // A failed assertion leaves only this method; the test that called it goes on unless it checks
    // for the failure.
    ASSERT_TRUE(runUntil([] { return !MainController::dynamicLoad->isShowing(); }, 60));
    runFrames();
}

void DriveTest::boardPassengers() {
    // Without a door button there is nothing to open or close, and only the wait for the levers
    // remains.
    if (findShown("DoorButton")) {
        hand.click("DoorButton");
        ASSERT_TRUE(runUntil([] { return findShown("StatusBox/Done"); }, 30));
        hand.click("DoorButton");
    }
    ASSERT_TRUE(runUntil([] { return findShown("ThrottleLever"); }, 200));
}

void DriveTest::dragLever(const std::string& lever, float share) {
    // The lever's travel is in canvas units and the mouse moves in screen units: a screen half as
    // high as `kHeight` halves the drag.
    const float travel =
        LeverDial::kTravel * static_cast<float>(screen::size().y) / Canvas::kHeight;
    const Vec2 handle = ui::screenRect(*findShown(lever + "/Handle")).centre();
    hand.drag(handle, handle + Vec2(0, share * travel));
}

void DriveTest::throttleTo(float share) {
    // The drag is relative to where the lever stands, so going from 0.6 to 0 drags it by -0.6.
    dragLever("ThrottleLever", share - Game::hub().drivingControls->accCounterTranslation());
}

bool DriveTest::driveToNextStop(float limit) {
    const int stops = StationStopController::stationStoppedCount;
    return drive([stops] { return StationStopController::stationStoppedCount > stops; }, true,
                 limit);
}

bool DriveTest::driveUntilTheEnd(float limit) {
    return drive([] { return Game::hub().endController->stopping(); }, false, limit);
}

bool DriveTest::drive(const std::function<bool()>& done, bool stopping, float limit) {
    constexpr float kBrakingPerUnit = 2.6f;
    constexpr float kMargin = 4;
    constexpr float kFarAway = 1e6f;
    // Looks again after a quarter of a second at most. The `continue` below passes through this
    // wait too, so time moves on while the display has no numbers yet.
    for (const float end = timing::realNow() + limit; !done(); runUntil(done, 0.25f)) {
        if (timing::realNow() >= end) return false;
        const std::string limit_shown = shownText("SpeedLimit/Value");
        const std::string distance_shown = shownText("NextStation/Value");
        if (limit_shown.empty() || distance_shown.empty() || distance_shown == "TBD") continue;
        // At a distance of 104 with a limit of 100, braking allows 2.6 * 10 + 3 = 29, which is
        // less than 96 and wins. With `kFarAway` it allows about 2600, which leaves the choice to
        // the limit.
        const float distance = stopping ? std::stof(distance_shown) : kFarAway;
        // A speed from which the full brake stops the train short of the stopping point.
        const float wanted =
            std::min(std::stof(limit_shown) - kMargin,
                     kBrakingPerUnit * std::sqrt(std::max(distance - kMargin, 0.0f)) + 3);
        const float speed = PlayerTrainManager::speed;
        const float throttle = Game::hub().drivingControls->accCounterTranslation();
        // Between `wanted` - 4 and `wanted` the lever is left alone, which saves it from being
        // dragged to and fro at every look. Within 4 units of the stopping point it is not raised
        // again.
        if (speed > wanted && throttle > 0) throttleTo(0);
        if (speed < wanted - kMargin && throttle == 0 && distance > kMargin) throttleTo(0.6f);
    }
    return true;
}

}  // namespace velmora::test
