/*
 * Presses the developer keys in the menu and in a drive, first with the debugKeys setting left
 * alone and then with it on. Both cases plan a trip, try the menu's keys, then open the drive and
 * try the keys there. The first case expects no effect on level, gems, tools or trip, and the
 * second expects the effects themselves.
 */
#include "core/app/scene_index.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"
#include "support/hand.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

using input::Key;

// F8 is not in this list; the first test presses it separately, while in the menu.
constexpr std::array kEveryKey{Key::A,      Key::B,    Key::D,      Key::G,      Key::H,
                               Key::L,      Key::M,    Key::Q,      Key::S,      Key::Z,
                               Key::Up,     Key::Down, Key::Digit0, Key::Digit1, Key::Digit2,
                               Key::Digit3, Key::F6,   Key::F7};

class DebugKeys : public test::DriveTest {
protected:
    // One frame sees the key go down and another sees it released, so pressing the same key again
    // counts as a new press.
    void press(Key key) {
        input::feed::keyDown(key);
        runFrames();
        input::feed::keyUp(key);
        runFrames();
    }

    void pressAll() {
        for (const Key key : kEveryKey) press(key);
    }
};

TEST_F(DebugKeys, WithoutTheSettingNoKeyChangesTheProfileOpensAToolOrEndsTheTrip) {
    planTrip();
    const int level = profile().driverLevel;
    const int gems = profile().availableGems;
    pressAll();
    press(Key::F8);
    EXPECT_EQ(scenes::current(), kMenuScene) << "the showcase opened";
    EXPECT_EQ(profile().driverLevel, level);
    EXPECT_EQ(profile().availableGems, gems);
    EXPECT_FALSE(test::findShown("DeveloperPanel"));
    EXPECT_FALSE(test::findShown("DownloadList"));

    openDrive();
    pressAll();
    // Gives a trip end that a key might have set off a second to show itself.
    runSeconds(1);
    EXPECT_FALSE(Game::hub().endController->stopping()) << "a key ended the trip";
    EXPECT_FALSE(test::findShown("PermitFloat"));
}

TEST_F(DebugKeys, WithTheSettingTheyAct) {
    settings().debugKeys = true;
    planTrip();
    press(Key::B);
    EXPECT_EQ(profile().driverLevel, 100);
    press(Key::F7);
    EXPECT_TRUE(test::findShown("DeveloperPanel"));
    press(Key::F7);
    press(Key::F6);
    EXPECT_TRUE(test::findShown("DownloadList"));
    press(Key::F6);

    openDrive();
    // The keys below act on a drive, so there is no point in going on without one.
    ASSERT_EQ(scenes::current(), kDriveScene);
    press(Key::D);
    EXPECT_TRUE(test::findShown("PermitFloat"));
    // Z comes last because it stops the trip that D needs.
    press(Key::Z);
    EXPECT_TRUE(Game::hub().endController->stopping());
}

}  // namespace
}  // namespace velmora
