/*
 * Runs two separate displays on the driving screen. A message goes from `messageQueue` into a
 * waiting line, a polling routine moves it to a free card, and `Update` frees that card when its
 * time is up. The banner follows the train's stops instead: a call of `AgendaTaskController` words
 * the next goal and starts a routine that wipes it into view. Both stand under one canvas, which
 * the `closed` flag can keep dark. `layOut` has to run first, as it makes the cards and widgets
 * used here.
 */
#include "progression/feed/message_system.h"

#include <fmt/core.h>

#include "core/localization/localization_manager.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "core/trip/timetable.h"
#include "driving/game.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/station_stop_controller.h"
#include "platform/scene/timing.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kPollPause = 0.1f;
/// Of the banner's width, each second.
constexpr float kWipeSpeed = 0.6f;

const StationStopController& stop() {
    return *Game::playerTrainManager->stationStopController;
}

}  // namespace

// Clearing the index is what frees the card: the polling routine takes the first card without one.
void MessageCard::hide() {
    messageIndex.reset();
    container->setActive(false);
}

void MessageSystem::init() {
    watchDrive();
    polling = startRoutine(LookForIncomingMessages());
}

void MessageSystem::refreshVisibility() {
    container->setEnabled(inView() && !closed);
    if (!ended) return;
    // The routine is stopped first, because one still in its opening wait would switch the strip
    // on again.
    banner.stop();
    taskContainer->setActive(false);
}

void MessageSystem::StationStopEventFired(bool isStopped) {
    if (!isStopped) return;
    if (stop().state == TrainStoppage::LastStation) {
        taskContainer->setActive(false);
    } else {
        AgendaTaskController(false);
    }
}

void MessageSystem::messageQueue(MessageId id) {
    // Only the cards are searched, not the waiting line, so an id queued twice between two polls
    // waits twice. A free card holds an empty optional, which equals no id.
    if (std::ranges::count(activeCards, id, &MessageCard::messageIndex) == 0) queue.push_back(id);
}

void MessageSystem::messageDequeue(MessageId id) {
    for (MessageCard& card : activeCards) {
        if (card.messageIndex == id) card.hide();
    }
}

void MessageSystem::reportArrival(const std::string& station, int platform) {
    // The queue carries only ids, so the wording is kept here until `display` reads it. The tab
    // marks where `display` breaks the line.
    arrival_phrase = fmt::format("{}: {}\t{}: {}", localised("Reached"), station,
                                 localised("Platform"), platform);
    messageQueue(MessageId::Reached);
}

void MessageSystem::closeFeed() {
    for (MessageCard& card : activeCards) card.hide();
    // The flag keeps a later `refreshVisibility` from turning the canvas on again; `reopen` clears
    // it.
    closed = true;
    container->setEnabled(false);
}

void MessageSystem::reopen() {
    closed = false;
    refreshVisibility();
}

Routine MessageSystem::LookForIncomingMessages() {
    for (;;) {
        // The search is repeated after each pause, since cards come free in between. One message
        // at most leaves the line per pass: three that wait together fill three free cards within
        // about 0.2 seconds. With no free card they stay in line.
        const auto free = std::ranges::find_if(
            activeCards, [](const MessageCard& card) { return !card.messageIndex; });
        if (!queue.empty() && free != activeCards.end()) {
            display(queue.front(), *free);
            queue.pop_front();
        }
        co_await seconds(kPollPause);
    }
}

void MessageSystem::display(MessageId id, MessageCard& card) {
    const Message& message = Message::of(id);
    card.messageIndex = id;
    card.expiry = timing::now() + message.duration;
    card.messageText->text = id == MessageId::Reached ? arrival_phrase : localised(message.phrase);
    std::ranges::replace(card.messageText->text, '\t', '\n');
    card.messageSymbol->sprite = message.symbol;
    card.messageSymbol->setColor(message.color);
    card.container->setSiblingIndex(0);
    card.container->setActive(true);
}

void MessageSystem::Update() {
    for (MessageCard& card : activeCards) {
        if (card.messageIndex && timing::now() >= card.expiry) card.hide();
    }
}

void MessageSystem::TaskCompletedCount() {
    ++Game::trip().taskCompletedCount;
}

void MessageSystem::AgendaTaskController(bool is_arrival) {
    const GameData& trip = Game::trip();
    // The same index picks the timetable row and the station, so the two lists must run in
    // parallel.
    const auto index =
        static_cast<std::size_t>(is_arrival ? trip.targetStationIndex : stop().stopIndex());
    const TimerData& row = trip.timerData.at(index);
    const std::string task = fmt::format(
        "{} {} {} {}",
        localised(is_arrival ? "ZRL_Reach the next station" : "ZRL_Leave current station"),
        trip.StationList.at(index).city->name(), localised(is_arrival ? "ZRL_by" : "ZRL_at"),
        clockText(is_arrival ? row.arrivalData : row.depatureData));
    // Two of these routines would write to the same texts and wipe, so a running one ends before
    // the next starts.
    banner.stop();
    banner = startRoutine(newTaskRoutine(task));
}

// The task is taken by value, because the coroutine outlives the caller's local string and reads
// it only at the end. The wipe takes 1 / 0.6, about 1.7 seconds, so the task appears after about 2
// seconds at the first station, and about 3 where the tick is shown before.
Routine MessageSystem::newTaskRoutine(std::string task) {
    taskCurrent->text.clear();
    completedTick->setActive(stop().state != TrainStoppage::FirstStation);
    if (completedTick->activeSelf()) co_await seconds(1);
    completedTick->setActive(false);

    taskContainer->setActive(true);
    taskLabel->object().setActive(true);
    for (taskIcon->fill_amount = 1; taskIcon->fill_amount > 0;) {
        // The label keeps its contrast as the dark wipe leaves it.
        taskLabel->setColor(taskIcon->fill_amount > 0.5f ? theme::kUnselected : theme::kInk);
        co_await nextFrame();
        taskIcon->fill_amount = moveTowards(taskIcon->fill_amount, 0, kWipeSpeed * timing::delta());
    }
    co_await seconds(0.3f);
    taskLabel->object().setActive(false);
    taskCurrent->text = task;
}

}  // namespace velmora
