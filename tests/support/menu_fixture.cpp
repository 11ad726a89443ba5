/*
 * Fills in the trip, its result and the final XP before it loads the debriefing scene, then runs
 * two frames so that the scene can come up.
 */
#include "support/menu_fixture.h"

#include "core/profile/player_details.h"
#include "core/trip/game_data.h"
#include "platform/scene/scenes.h"

namespace velmora::test {

void MenuTest::endTrip(TripResult result, float xp) {
    trip().engine_id = 101;
    trip().starting_station = 1;
    trip().ending_station = 3;
    trip().number_of_stations = 2;
    MainController::endResult = result;
    MainController::playerDetails->finalXp = xp;
    scenes::load(kDebriefingScene);
    runFrames(2);
}

}  // namespace velmora::test
