/*
 * Drives the train mostly by reading the screen and moving the pointer. driveUntil() looks again
 * and again until the caller is satisfied or the drive scene ends; a look clears hints and doors
 * first, then reads the display into view, works out a wanted speed and moves one lever to suit.
 * The pointer stays down on a lever between looks, with held and held_zero recording the grip, so
 * letGo() has to come before anything else is pressed.
 */
#include "pilot/driver.h"

#include <charconv>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "driving/controls/driving_controller.h"
#include "driving/controls/lever_dial.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_item.h"
#include "platform/graphics/screen.h"
#include "platform/input/input_feed.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/queries.h"
#include "presentation/display/text_controller.h"

namespace velmora::pilot {
namespace {

constexpr float kLookPause = 0.12f;
constexpr float kPatience = 400;
/// In km/h a second: what the heaviest train can do, with something in hand.
constexpr float kPlannedBraking = 2.8f;
constexpr float kBelowLimit = 2;
/// From this the train can stop within the reach of the display's signal row.
constexpr float kTopSpeed = 110;
constexpr float kPastYellow = 70;
constexpr float kShortOfSignal = 12;
constexpr float kSightOfSignals = 300;
constexpr float kRammingSpeed = 40;
constexpr float kQuittingSpeed = 30;
/// The full brake is sharp above walking pace, so the last units to the mark are taken at this.
constexpr float kCreepToTheMark = 4;
constexpr float kCreepingRun = 3;
constexpr float kShortOfTheMark = 2;

/// The speed from which the train can slow to `final_speed` within `distance`.
float brakingCurve(float final_speed, float distance) {
    // This is v² = u² + 2ad, with the distance converted to suit speeds in km/h. A point already
    // passed counts as distance 0, which gives final_speed itself.
    return std::sqrt(final_speed * final_speed +
                     2 * kPlannedBraking * std::max(distance, 0.0f) / kUnitsPerKmh);
}

std::optional<float> numberAt(std::string_view path) {
    const std::string text = test::shownText(path);
    int number = 0;
    // Only a leading whole number is read: "85 km" gives 85, while empty text or a leading space
    // gives no reading.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return {};
    return static_cast<float>(number);
}

float leverTravel() {
    const Vec2 scale = Vec2(screen::size()) / Vec2(Canvas::kWidth, Canvas::kHeight);
    return LeverDial::kTravel * std::min(scale.x, scale.y);
}

}  // namespace

// False means that no speed was read for longer than kPatience; true, that done() held or the
// scene was left. done() is not asked while the loading screen shows.
bool Driver::driveUntil(const std::function<bool()>& done) {
    player.waitUntil([] { return scenes::current() == kDriveScene; }, 10, "the drive");
    last_progress = timing::realNow();
    for (Ref<Object> scene_root; scenes::current() == kDriveScene; player.wait(kLookPause)) {
        if (!MainController::dynamicLoad->isShowing() && done()) break;
        if (timing::realNow() - last_progress > kPatience) return false;
        // A new scene root, the first included, is counted once, and only if Game::continuesTrip()
        // holds.
        if (Game::GameScene && std::exchange(scene_root, Game::GameScene) != Game::GameScene) {
            route_changes += Game::continuesTrip();
        }
        if (MainController::dynamicLoad->isShowing()) {
            letGo();
        } else {
            look();
        }
    }
    letGo();
    return true;
}

void Driver::look() {
    if (on_look) on_look();
    if (dismissHint() || workDoors()) return;
    if (!Player::sees("ThrottleLever")) return letGo();

    readDisplay();
    // Only a speed above zero renews the patience, so standing at doors or signals uses it up.
    if (view.speed > 0) last_progress = timing::realNow();
    if (temper == Temper::quitter && view.speed > kQuittingSpeed) {
        letGo();
        player.press("PauseButton");
        player.press("ExitButton");
    } else {
        workLevers();
    }
}

bool Driver::dismissHint() {
    if (Player::sees("AlertButton")) {
        letGo();
        player.press("AlertButton");
        return true;
    }
    if (!Player::sees("ZRL_HintPress")) return false;
    letGo();
    player.hand.clickAt(Vec2(screen::size()) / 2.0f);
    return true;
}

// True for as long as the panel shows, which keeps look() off the levers. Shut doors are pressed
// at once, open ones only when Done shows, and neither while the band says they are moving.
bool Driver::workDoors() {
    if (!Player::sees("DoorPanel")) return false;
    letGo();
    const bool shut = Player::sees("DoorButton/Closed");
    const bool moving = test::findShown("DoorButton/Band")->component<Image>()->color.b > 0.2f;
    if (!moving && (shut || Player::sees("StatusBox/Done"))) player.press("DoorButton");
    return true;
}

/// A row that is flashing keeps its last reading.
void Driver::readDisplay() {
    const float unit = TextController::speedFactor();
    view.speed = numberAt("Speed/Value").value_or(0) / unit;
    if (const auto limit = numberAt("SpeedLimit/Value")) {
        view.limit = *limit / unit;
    } else if (view.next_limit > 0.0f) {
        // The row flashes as a board is passed: what was announced holds now.
        view.limit = std::min(view.limit, *view.next_limit);
    }
    // Read after the limit, which may need the value announced at the previous look.
    view.next_limit = numberAt("NextLimitSign/Value");
    if (view.next_limit) *view.next_limit /= unit;
    view.next_limit_distance = numberAt("NextLimit/Value").value_or(0) / unit;
    // A hidden row keeps the last distance; a shown but unreadable one empties it, and
    // wantedSpeed() then plans no stop.
    if (Player::sees("NextStation")) view.station_distance = numberAt("NextStation/Value");
    readSignal();
}

void Driver::readSignal() {
    view.aspect.reset();
    if (const auto distance = numberAt("NextSignal/Value")) {
        const Color lamp = test::findShown("SignalLight")->component<Image>()->color;
        // The order matters for a dark lamp: with no green and no red it counts as Red.
        view.aspect = lamp.g == 0   ? SignalState::Red
                      : lamp.r == 0 ? SignalState::Green
                                    : SignalState::Yellow;
        view.signal_distance = *distance;
    } else if (MainController::optionData.difficulty() == GamePlayDifficulty::High) {
        // The display gives no help here; this stands for a look through the windscreen.
        const TrackSupervision& ahead = *Game::playerTrainManager->supervision;
        view.signal_distance = ahead.distanceToSignal();
        if (view.signal_distance < kSightOfSignals && ahead.signalAhead()) {
            view.aspect = ahead.signalAhead()->signal()->state();
        }
    }
}

float Driver::wantedSpeed() const {
    float wanted = std::min(view.limit - kBelowLimit, kTopSpeed);
    const auto slowTo = [&](float speed, float distance) {
        wanted = std::min(wanted, brakingCurve(speed, distance));
    };
    // An empty next_limit compares as less than 0, so it is skipped. An announced 60 means being
    // down to 58 by 10 short of the board.
    if (view.next_limit > 0.0f)
        slowTo(*view.next_limit - kBelowLimit, view.next_limit_distance - 10);
    if (temper != Temper::red_runner) {
        if (view.aspect == SignalState::Red) slowTo(0, view.signal_distance - kShortOfSignal);
        if (view.aspect == SignalState::Yellow) slowTo(kPastYellow, view.signal_distance);
    }
    // These two never brake for the station. They keep to at least kRammingSpeed, even over a
    // lower limit, unless a red signal shows with the station more than 100 away.
    if (temper == Temper::overshooter || temper == Temper::buffer_crasher) {
        return view.aspect == SignalState::Red && view.station_distance > 100.0f
                   ? wanted
                   : std::max(wanted, kRammingSpeed);
    }
    if (view.station_distance) {
        const float to_the_mark = *view.station_distance - kShortOfTheMark;
        // At 5 from the station the braking run is used up and the wanted speed is 4; it stays 4
        // until 2 remain, then drops to 0.
        slowTo(to_the_mark > 0 ? kCreepToTheMark : 0, to_the_mark - kCreepingRun);
    }
    return wanted;
}

void Driver::workLevers() {
    constexpr float kFullPowerShortfall = 4;
    const DrivingController& levers = *Game::hub().drivingControls;
    const float wanted = wantedSpeed();
    const float shortfall = wanted - view.speed;
    // Wanting 50 at 48 gives half throttle; at 51 it gives half brake. A wanted speed of 0 holds
    // the full brake even at a standstill.
    const float throttle = wanted > 0 ? clamp01(shortfall / kFullPowerShortfall) : 0;
    const float brake = wanted > 0 ? clamp01(-shortfall / 2) : 1;
    const float throttle_now = levers.accCounterTranslation();
    const float brake_now = levers.brakeCounterTranslation();

    // With two levers, one is brought back before the other is taken.
    const bool take_brake =
        Player::sees("BrakeLever") && throttle_now < 0.01f && (throttle == 0 || brake_now > 0.02f);
    // Going from power to braking takes two looks: the throttle goes to zero first, then the brake
    // is taken. The other way round, the brake is released first.
    if (take_brake) {
        moveLever("BrakeLever", brake_now, brake);
    } else {
        moveLever("ThrottleLever", throttle_now, throttle);
    }
}

void Driver::moveLever(const std::string& lever, float now, float wanted) {
    if (held != lever || !Game::hub().drivingControls->dragging()) {
        letGo();
        // The train-wait overlay may cover the handle while the lever stands beside it.
        const Ref<Object> grip = test::findShown(lever + "/Handle");
        if (!grip) return;
        const Vec2 handle = ui::screenRect(*grip).centre();
        held = lever;
        // The pointer position at which this lever would read 0, so later moves are absolute: from
        // 0.25 to 0.75 is half the travel.
        held_zero = handle - Vec2(0, now * leverTravel());
        input::feed::mouseMove(handle);
        input::feed::mouseDown();
    }
    input::feed::mouseMove(held_zero + Vec2(0, wanted * leverTravel()));
    while (input::feed::pending()) player.runFrame();
}

void Driver::letGo() {
    // With nothing held no mouse-up is sent, so callers may let go at any time.
    if (std::exchange(held, "").empty()) return;
    input::feed::mouseUp();
    while (input::feed::pending()) player.runFrame();
}

}  // namespace velmora::pilot
