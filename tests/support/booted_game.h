#pragma once

#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "core/catalogue/all_asset_manager.h"
#include "driving/game.h"
#include "progression/permits/permit_controller.h"
#include "support/engine_test.h"

namespace velmora::test {

/// The real game with the shipped content, headless on an empty data folder. Prepare saves,
/// preferences and settings first, then call `boot`.
class GameTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Runs from the boot scene into the menu, as for a player who has chosen a language.
    /// Throws when the game does not get there.
    void boot();
    /// Makes every permit the player's, without downloading anything.
    static void ownEverything();
    /// Makes these stations the trip's stops, with their reversals and changes of route marked.
    static void setStops(const std::vector<int>& station_ids);
    /// Whether that text is on the screen.
    static bool shows(std::string_view text);

    static PlayerData& profile() { return MainController::playerdata; }
    static GameData& trip() { return *Game::gameData; }
    static AllAssetManager& catalogue() { return *MainController::allAssetManager; }
    static PermitController& permits() { return *MainController::permitController; }
};

}  // namespace velmora::test
