#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "menus/frame/ui_manager.h"
#include "pilot/command.h"
#include "pilot/driver.h"
#include "pilot/free_drive.h"
#include "pilot/screens.h"
#include "platform/base/log.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/queries.h"

namespace velmora::pilot {
namespace {

/// The game time that the way back to the main menu may take, trip and debriefing included.
constexpr float kWayBack = 600;
/// Longer than any loading panel should show.
constexpr float kLongestLoad = 60;
/// After so many fidgets with nothing new, it goes where it has not been, as one who knows the
/// way: the set-up is too long a chain of the right presses to be found at random.
constexpr int kBoredom = 150;
/// In the drive, it drives for a while after so many fidgets.
constexpr int kRestlessness = 15;
constexpr float kDrivingSpell = 120;

struct MonkeyOptions {
    std::uint64_t frames = 2000;
};

/// A point anywhere in the window.
Vec2 anywhere(Player& player) {
    const Vec2 size = screen::size();
    return {static_cast<float>(player.pick(1000)) / 1000 * size.x,
            static_cast<float>(player.pick(1000)) / 1000 * size.y};
}

/// Leaving the game is the one thing that it may not do: nothing could be seen after that.
bool quits(const Object& control) {
    return control.name == "Yes" && Player::sees("ExitDialog") && MenuController::ui_manager &&
           menuFrame()._currentScreenNames == ScreenNames::mainmenu;
}

/// The middle of a control that a press would reach, most of the time; anywhere otherwise.
Vec2 somewhereToPress(Player& player) {
    std::vector<Ref<Object>> controls = reachableControls();
    std::erase_if(controls, [](const Ref<Object>& control) { return quits(*control); });
    if (controls.empty() || player.oneIn(5)) return anywhere(player);
    const Ref<Object>& chosen = controls.at(player.pick(static_cast<int>(controls.size())));
    return ui::screenRect(*chosen).centre();
}

void press(Player& player, Vec2 point) {
    const Ref<Object> hit = ui::objectAt(point);
    if (hit && quits(*hit)) return;
    player.hand.clickAt(point);
}

/// One thing a restless person might do.
void fidget(Player& player) {
    switch (player.pick(10)) {
        case 0: return player.hand.pressEscape();
        case 1:
        case 2: {
            const Vec2 from = somewhereToPress(player);
            return player.hand.drag(
                from, player.oneIn(2) ? anywhere(player) : from + Vec2(0, player.pick(600) - 300));
        }
        case 3: return player.hand.turnWheel(anywhere(player), player.oneIn(2) ? 1.0f : -1.0f);
        case 4: return player.wait(static_cast<float>(1 + player.pick(30)) / 10);
        default: return press(player, somewhereToPress(player));
    }
}

/// From anywhere in the menus into a drive.
void setOff(Player& player, bool owns_everything) {
    input::feed::mouseUp();
    try {
        if (reachMainMenu(player, kWayBack))
            setUpFreeDrive(player, owns_everything ? TripWish{} : firstChoices());
    } catch (const std::exception& failure) {
        // The fidgeting may have left things as the set-up does not expect; fidget on.
        log::info("no drive this time: {}", failure.what());
    }
}

/// Drives on for a while as a careless driver, who may soon end the trip.
void driveOn(Player& player) {
    constexpr std::array kTempers{Temper::overshooter, Temper::red_runner, Temper::careful};
    Driver driver(player, kTempers.at(player.pick(kTempers.size())));
    const float until = timing::realNow() + kDrivingSpell;
    try {
        driver.driveUntil([&] { return timing::realNow() > until; });
    } catch (const std::exception& failure) {
        log::info("the driving broke off: {}", failure.what());
    }
    driver.letGo();
}

bool playMonkey(const Options& options, const MonkeyOptions& monkey) {
    Player player(options);
    const bool owns_everything = player.oneIn(2);
    if (owns_everything) ownEverything();
    // Half the seeds begin as on a new machine, with the language picker.
    if (player.oneIn(2)) preferences::setInt("firstTime", 1);
    player.start();

    std::set<std::string> seen;
    float loading_since = -1;
    int bored = 0;
    int restless = 0;
    bool stuck = false;
    const std::uint64_t end = timing::frame() + monkey.frames;
    while (timing::frame() < end && !stuck) {
        seen.insert(screenName());
        if (MainController::dynamicLoad && MainController::dynamicLoad->isShowing()) {
            if (loading_since < 0) loading_since = timing::realNow();
            stuck = timing::realNow() - loading_since > kLongestLoad;
            player.runFrame();
            continue;
        }
        loading_since = -1;
        const std::size_t known = seen.size();
        if (++bored > kBoredom && scenes::current() == kMenuScene) {
            bored = 0;
            setOff(player, owns_everything);
        } else if (scenes::current() == kDriveScene && ++restless > kRestlessness) {
            restless = 0;
            driveOn(player);
        } else {
            fidget(player);
        }
        if (seen.size() > known) bored = 0;
    }
    input::feed::mouseUp();
    if (!stuck) stuck = !reachMainMenu(player, kWayBack);
    if (stuck) {
        log::warning("stuck in {}; the screen says: {}", screenName(),
                     fmt::join(test::shownTexts(), " | "));
        player.takePicture("stuck");
    }
    printLine(fmt::format(R"({{"seed":{},"screens_seen":{},"logged_errors":{},"stuck":{}}})",
                          options.seed, seen.size(), log::errorCount(), stuck));
    for (const std::string& screen : seen) std::cerr << "seen: " << screen << "\n";
    return !stuck && log::errorCount() == 0;
}

Command::Run declareMonkey(CLI::App& command) {
    const auto monkey = std::make_shared<MonkeyOptions>();
    command.add_option("--frames", monkey->frames, "How many frames to fidget for");
    return [monkey](const Options& options) { return playMonkey(options, *monkey); };
}

const Command kMonkey("monkey",
                      "Presses, drags and escapes at random over every scene, then goes back to "
                      "the main menu",
                      declareMonkey);

}  // namespace
}  // namespace velmora::pilot
