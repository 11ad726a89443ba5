/*
 * Checks that the player's options change what the drive shows and how it is drawn. Each test
 * plans a trip, writes the option rows, and only then opens or loads the drive. It afterwards
 * looks at the display, the levers or the shadow quality, running frames where the effect takes
 * time to appear.
 */
#include "core/app/dynamic_load.h"
#include "core/saves/options_data.h"
#include "driving/player/player_train_manager.h"
#include "platform/graphics/quality.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using test::findShown;
using test::shownText;
using Settings = test::DriveTest;

OptionsData& settings() {
    return MainController::optionData;
}

// Overwrites one gameplay row and leaves the others as they are. The list grows to at least four
// rows first, so rows 0 to 3 can be set even when it was empty; a higher row that does not exist
// makes at() throw.
void setRow(std::size_t row, bool toggle, int button = 0) {
    std::vector<GamePlayData>& rows = settings().gamePlayData;
    rows.resize(std::max(rows.size(), std::size_t{4}));
    rows.at(row) = {.gamePlayToggle = toggle, .gamePlayButton = button};
}

TEST_F(Settings, MilesPerHourAreTheDisplaysUnitAndItsNumbersFollowThem) {
    planTrip();
    setRow(3, false);
    openDrive();
    boardPassengers();
    EXPECT_FALSE(findShown("BrakeLever")) << "one lever drives and brakes";
    dragLever("ThrottleLever", 1);
    ASSERT_TRUE(runUntil([] { return PlayerTrainManager::speed > 30; }, 30));
    EXPECT_EQ(shownText("Speed/Unit"), "MPH");
    const float shown = std::stof(shownText("Speed/Value"));
    // The train's speed stays in km/h and only the display converts it: 30 km/h reads as about
    // 18.6. The tolerance of 2 leaves room for rounding and for a reading slightly behind the
    // train.
    EXPECT_NEAR(shown, PlayerTrainManager::speed * 0.6214f, 2);
}

TEST_F(Settings, WithoutTheDrivingControlThereIsABrakeLever) {
    planTrip();
    setRow(1, false);
    openDrive();
    boardPassengers();
    EXPECT_TRUE(findShown("BrakeLever"));
    EXPECT_TRUE(findShown("ThrottleLever"));
}

TEST_F(Settings, AtLowDifficultyTheDisplayAnnouncesSignals) {
    planTrip();
    setRow(0, true, 0);
    openDrive();
    boardPassengers();
    dragLever("ThrottleLever", 0.5f);
    EXPECT_TRUE(runUntil([] { return static_cast<bool>(findShown("NextSignal/Value")); }, 60));
}

TEST_F(Settings, AtHighDifficultyTheDisplayKeepsSignalsToItself) {
    planTrip();
    setRow(0, true, 2);
    openDrive();
    boardPassengers();
    dragLever("ThrottleLever", 0.5f);
    EXPECT_FALSE(runUntil([] { return static_cast<bool>(findShown("NextSignal/Value")); }, 60));
    // The signal's absence proves something only if the train was moving.
    EXPECT_GT(PlayerTrainManager::speed, 0);
}

TEST_F(Settings, ShadowsFallInTheDriveWhenTheyAreNotSwitchedOff) {
    planTrip();
    settings().graphicsData = {{.graphicsButton = 3}, {.graphicsToggle = false}};
    trip().start_time = 12;
    openDrive();
    EXPECT_TRUE(quality::shadows());
}

TEST_F(Settings, ShadowsAreSwitchedOnWhileTheLoadingPanelStillCoversTheScene) {
    planTrip();
    settings().graphicsData = {{.graphicsButton = 3}, {.graphicsToggle = false}};
    trip().start_time = 12;
    // Shadows start switched off, so the wait below can end only once loading has switched them
    // on. The test uses startLoading to watch those frames while the panel is still up.
    quality::setShadows(false);
    startLoading();
    ASSERT_TRUE(runUntil([] { return quality::shadows(); }, 60));
    EXPECT_TRUE(MainController::dynamicLoad->isShowing())
        << "the first frames with shadows are drawn behind the panel";
}

}  // namespace
}  // namespace velmora
