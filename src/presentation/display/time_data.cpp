/*
 * Moves the trip's hour forward in small steps, writes it into the clock row and passes it to
 * listeners, while a second routine blinks the separator; `TextController::layOut` has to have
 * filled that row first.
 */
#include "presentation/display/time_data.h"

#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "presentation/display/text_controller.h"

namespace velmora {
namespace {

constexpr float kStepSeconds = 3;
// 36 seconds of clock time, so an hour on the clock takes 100 steps, or five minutes of play.
constexpr float kStepHours = 0.01f;

TextData& clockRow() {
    return Game::hub().textController->row(TextTypes::time);
}

void showTime() {
    // The separator is a text of its own, so that it can blink.
    std::string& shown = clockRow().value->text = clockText(Game::trip().start_time);
    std::ranges::replace(shown, ':', ' ');
}

}  // namespace

void TimeData::Initalize() {
    showTime();
}

void TimeData::Init() {
    startRoutine(run());
    startRoutine(SeparatorBlink());
}

Routine TimeData::run() {
    for (;;) {
        co_await seconds(kStepSeconds);
        float& hour = Game::trip().start_time;
        hour += kStepHours;
        showTime();
        stepped(hour);
        // Wraps only after the display and the listeners have had the hour, so at midnight they
        // get 24 or slightly more.
        if (hour >= 24) hour = 0;
    }
}

Routine TimeData::SeparatorBlink() {
    for (;;) {
        clockRow().unit->object().setActive(false);
        co_await seconds(0.5f);
        clockRow().unit->object().setActive(true);
        co_await seconds(1);
    }
}

}  // namespace velmora
