/*
 * Runs the game frame by frame and acts on it only through the hand, as a person would. Waiting
 * means running frames until a time or a condition is reached, and presses first scroll the widget
 * into view and check that it can be hit. When something cannot be done, giveUp throws with the
 * texts on the screen, so the failure shows where the player was.
 */
#include "pilot/player.h"

#include <fmt/format.h>
#include <time.h>

#include "core/app/dynamic_load.h"
#include "core/app/main_controller.h"
#include "core/app/scene_index.h"
#include "platform/desktop/offscreen_backend.h"
#include "platform/graphics/screen.h"
#include "platform/scene/object.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"

namespace velmora::pilot {
namespace {

// Bounds the scrolling, so a widget that can't be brought into view does not hold the run forever.
constexpr int kMostWheelTurns = 200;

std::unique_ptr<HeadlessBackend> makeBackend(const Options& options) {
    if (options.shots.empty()) return std::make_unique<HeadlessBackend>(options.fps);
    auto backend =
        std::make_unique<OffscreenBackend>(glm::ivec2(options.width, options.height), options.fps);
    // Drawing stays off until a picture or drawEveryFrame asks for it, which spares the work in
    // all other frames.
    backend->drawing = false;
    return backend;
}

[[noreturn]] void giveUp(std::string_view problem) {
    throw std::runtime_error(
        fmt::format("{}; the screen says: {}", problem, fmt::join(test::shownTexts(), " | ")));
}

}  // namespace

double threadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    // Joins whole seconds and nanoseconds: 1 s and 500,000,000 ns give 1500.
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

Player::Player(const Options& options)
    : shots(options.shots),
      backend(makeBackend(options)),
      engine(*backend),
      will(options.seed),
      seed_value(options.seed) {
    // The first draws of neighbouring seeds are too much alike.
    will.discard(16);
}

void Player::boot() {
    // Must be set before the start, as it is what spares the player the language picker.
    preferences::setInt("firstTime", 1);
    start();
    waitFor("Drive");
}

void Player::start() {
    scenes::load(kBootScene);
    runFrame();
}

void Player::runFrame() {
    const auto start = std::chrono::steady_clock::now();
    const double thread_start = threadMilliseconds();
    engine.runFrame();
    // The callback runs after the engine's frame, so its own work is not part of the times it is
    // given.
    if (on_frame) {
        on_frame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count(),
                 threadMilliseconds() - thread_start);
    }
}

void Player::drawEveryFrame(bool on) {
    if (auto* const camera = dynamic_cast<OffscreenBackend*>(backend.get())) camera->drawing = on;
}

void Player::wait(float seconds) {
    // A wait of 0 runs no frame; otherwise it ends with the first frame that reaches the time.
    for (const float end = timing::realNow() + seconds; timing::realNow() < end;) runFrame();
}

void Player::waitUntil(const std::function<bool()>& done, float limit, std::string_view what) {
    // The condition is tested before the limit, so one that holds already costs no frame, and one
    // that comes true at the last look still counts. Looks are about 0.1 s apart, so a shorter
    // change can be missed.
    for (const float end = timing::realNow() + limit; !done(); wait(0.1f)) {
        if (timing::realNow() > end) giveUp(fmt::format("waited in vain for {}", what));
    }
}

void Player::waitFor(std::string_view path, float limit) {
    const auto there = [&] {
        // Before the game has made its loading panel, the pointer is null and the widget counts as
        // not there yet.
        return MainController::dynamicLoad && !MainController::dynamicLoad->isShowing() &&
               sees(path);
    };
    waitUntil(there, limit, path);
}

void Player::scrollTo(Object& widget) {
    const Ref<ScrollView> list = widget.componentInParents<ScrollView>();
    // Positions are measured anew after each turn, since the content has moved. A widget outside
    // any list needs no turn, and running out of turns is left for press to notice.
    for (int turn = 0; list && turn < kMostWheelTurns; ++turn) {
        const Rect view = ui::screenRect(list->object());
        const Vec2 middle = ui::screenRect(widget).centre();
        if (view.grown(-20).contains(middle)) return;
        // Screen y grows upwards: a widget at y 60 in a view centred at y 300 lies further down,
        // so the wheel turns by -1.
        const bool further =
            list->sideways() ? middle.x > view.centre().x : middle.y < view.centre().y;
        hand.turnWheel(view.centre(), further ? -1 : 1);
    }
}

void Player::press(Object& widget) {
    scrollTo(widget);
    const Vec2 middle = ui::screenRect(widget).centre();
    const Ref<Control> hit = ui::controlAt(middle);
    // The control under the point must be the one the widget belongs to, so a label inside a
    // button can be pressed, but not a button beneath a dialog.
    if (!hit || hit != widget.componentInParents<Control>()) {
        giveUp(fmt::format("\"{}\" is covered or out of reach", widget.name));
    }
    hand.clickAt(middle);
}

void Player::press(std::string_view path) {
    const Ref<Object> widget = test::findShown(path);
    if (!widget) giveUp(fmt::format("\"{}\" is not shown", path));
    press(*widget);
}

void Player::takePicture(const std::string& name) {
    // Asked before the backend is looked at, so the callback hears of pictures even when none are
    // saved.
    if (on_picture && !on_picture(name)) return;
    auto* const camera = dynamic_cast<OffscreenBackend*>(backend.get());
    if (camera == nullptr) return;
    // The frame must be run with drawing on before the capture, or there would be no fresh image.
    // The old state is put back afterwards, so drawEveryFrame keeps its effect.
    const bool was_drawing = std::exchange(camera->drawing, true);
    runFrame();
    std::filesystem::create_directories(shots);
    screen::capture().savePng(shots / (name + ".png"));
    camera->drawing = was_drawing;
}

}  // namespace velmora::pilot
