/*
 * Brings a headless test from the boot scene into the menu, then sets up permits and stops through
 * the game's own controllers. The other helpers use objects that the running game provides, so
 * boot comes first.
 */
#include "support/booted_game.h"

#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"

namespace velmora::test {

void GameTest::boot() {
    preferences::setInt("firstTime", 1);
    scenes::load(kBootScene);
    // The permit controller's presence is taken as the sign that the menu has been reached.
    if (!runUntil([] { return static_cast<bool>(MainController::permitController); }, 5)) {
        throw std::runtime_error("the game did not reach the menu");
    }
    runFrames(5);
}

void GameTest::ownEverything() {
    for (const Ref<Permit>& permit : permits().permits) {
        permits().ChangeState(permit->permitId, PermitState::purchased);
    }
}

void GameTest::setStops(const std::vector<int>& station_ids) {
    trip().StationList.clear();
    for (const int id : station_ids)
        trip().StationList.push_back({catalogue().GetCityClassFromID(id)});
    catalogue().UpdateCityStateRotate(trip().StationList);
    // Old indexes could point past the end of a shorter list.
    trip().currentStationIndex = trip().targetStationIndex = 0;
}

bool GameTest::shows(std::string_view text) {
    return std::ranges::any_of(ui::shownObjects(), [&](const Ref<Object>& object) {
        // Objects without a text give null here. The whole text must match, not a part of it.
        const Ref<Text> shown = object->component<Text>();
        return shown && shown->text == text;
    });
}

}  // namespace velmora::test
