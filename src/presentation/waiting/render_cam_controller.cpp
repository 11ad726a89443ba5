/*
 * Shows cards about the train that the player is waiting for at a red signal. A station watch
 * waits for the path search to end, then either asks for the display or hands over to a signal
 * watch, which asks for it later. The display routine gathers trains, refreshes the cards and
 * closes the overlay when the wait is over. Both watches are stopped before being restarted, and a
 * running display is never doubled.
 */
#include "presentation/waiting/render_cam_controller.h"

#include "core/app/main_controller.h"
#include "core/catalogue/all_asset_manager.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/stops/door_script.h"
#include "network/computer/ai_train_manager.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"
#include "presentation/pause/pause_menu_manager.h"
#include "services/ad_script.h"
#include "theme/theme.h"

namespace velmora {
namespace {

constexpr float kWatchPause = 0.5f;
constexpr float kWaitingDistance = 200;
/// A train that is further from its station than this has no card.
constexpr float kFarthestShown = 5000;

TrainPathFinder& paths() {
    return *Game::train().pathFinder;
}

TrackSupervision& supervision() {
    return *Game::playerTrainManager->supervision;
}

bool standing() {
    return Game::train().current_speed == 0;
}

/// Whether the signal is the player's next, and red.
bool holdsPlayer(Ref<TrackItem> signal) {
    // The null test comes first, so that having no signal ahead does not match an empty argument.
    return signal && signal == supervision().signalAhead() &&
           signal->signal()->state() == SignalState::Red;
}

}  // namespace

// Pausing hides the overlay without closing it: isRenderCamActive is untouched, so resuming brings
// it back only if it was open.
void RenderCamController::Inititalize() {
    Game::hub().pauseMenuManager->pauseEvent.add(
        this, [this](bool isPause) { container->setEnabled(!isPause && isRenderCamActive); });
}

void RenderCamController::RenderCamNoPathFunc() {
    station_watch.stop();
    station_watch = startRoutine(RenderCamNoPathRoutine());
}

Routine RenderCamController::RenderCamNoPathRoutine() {
    // Gives up at least one frame before the first look at the status, then waits for as long as
    // the search is running.
    do {
        co_await nextFrame();
    } while (paths().status == PathFinderStatus::started);

    // Ends as soon as the player moves; until then the signal ahead is looked up afresh on each
    // pass.
    while (standing()) {
        const Ref<TrackItem> signal = supervision().signalAhead();
        if (holdsPlayer(signal) && !paths().dependantTrain && paths().selected_path) {
            // Nothing holds the way yet: the signal's own watch waits for whatever comes.
            co_await nextFrame();
            SignalRendercamConditionFunc(signal);
            co_return;
        }
        if (holdsPlayer(signal)) RenderCamSignalFunc(signal);
        co_await seconds(kWatchPause);
    }
}

void RenderCamController::SignalRendercamConditionFunc(Ref<TrackItem> signal) {
    signal_watch.stop();
    signal_watch = startRoutine(SignalRendercamConditionRoutine(signal));
}

// Outlives the player's movement: the train may creep forward and stop again, and the display is
// asked for only when it stands within 200 of the signal.
Routine RenderCamController::SignalRendercamConditionRoutine(Ref<TrackItem> signal) {
    while (holdsPlayer(signal)) {
        if (standing() && supervision().distanceToSignal() <= kWaitingDistance) {
            RenderCamSignalFunc(signal);
        }
        co_await seconds(kWatchPause);
    }
}

void RenderCamController::RenderCamSignalFunc(Ref<TrackItem> signal) {
    // The watches call this every half second, so a display that is already running is left alone.
    if (paths().dependantTrain && !display.running()) {
        display = startRoutine(DependentTrainDisplayRoutine(signal));
    }
}

// A pass takes at least 1.5 s: one second before the checks and half a second after the cards are
// filled. The conditions are tested after the waits, since the signal, the train or the path may
// have changed meanwhile.
Routine RenderCamController::DependentTrainDisplayRoutine(Ref<TrackItem> signal) {
    for (;;) {
        while (!Game::hub().doorScript->DoorTaskHandled) co_await nextFrame();
        co_await seconds(1);
        StoreDependentTrain();
        // The overlay hides the levers, so it never stays over a train that has moved off.
        if (dependantTrainsList.empty() || !holdsPlayer(signal) || !standing() ||
            Game::playerTrainManager->offPath() || Game::hub().endController->stopping()) {
            break;
        }
        SetActiveCard();
        setOpen(true);
        co_await seconds(kWatchPause);
    }
    setOpen(false);
    dependantTrainsList.clear();
    // The list and the far marks last for one display, so the next one judges its trains anew.
    for (TrainWaitCardData& card : trainwaitCard) card.farAway = false;
}

// Adds each awaited train once. If the player comes to wait for another, the earlier one keeps its
// place and its card.
void RenderCamController::StoreDependentTrain() {
    const Ref<TrainController> awaited = paths().dependantTrain;
    const auto driver = awaited ? awaited->object().component<AITrainManager>() : nullptr;
    if (driver && std::ranges::count(dependantTrainsList, driver) == 0) {
        dependantTrainsList.push_back(driver);
    }
}

void RenderCamController::SetActiveCard() {
    const AllAssetManager& catalogue = *MainController::allAssetManager;
    // Cards and trains pair up by index: spare cards are hidden, and trains beyond the last card
    // are not shown.
    for (std::size_t i = 0; i < trainwaitCard.size(); ++i) {
        TrainWaitCardData& card = trainwaitCard[i];
        const auto driver = i < dependantTrainsList.size() ? dependantTrainsList[i] : nullptr;
        // The mark sticks: a train seen at 5200 stays hidden even after it comes within 4900,
        // until the display ends.
        if (driver && driver->distanceToStation() >= kFarthestShown) card.farAway = true;
        card.container->setActive(driver && !card.farAway);
        // An active card implies a driver, so the lines below can use it without a test.
        if (!card.container->activeSelf()) continue;

        const int bound_for = driver->object().component<TrainController>()->target_station;
        const Ref<CityClass> station = catalogue.GetCityClassFromID(bound_for);
        card.train->text = driver->trainRealName;
        card.station->text = station ? station->name() : "";
        card.trainImage->sprite = catalogue.GetAssetFromID(driver->trainId)->ThumbnailImage;
        card.distance->text = std::to_string(static_cast<int>(driver->distanceToStation()));
    }
}

void RenderCamController::setOpen(bool open) {
    // Repeating the current state does nothing, so the banner calls and renderCamEvent happen once
    // a change although the display asks to open on each pass.
    if (std::exchange(isRenderCamActive, open) == open) return;
    container->setEnabled(open);
    if (AdScript::instance)
        open ? AdScript::instance->bannerShow() : AdScript::instance->bannerHide();
    renderCamEvent(open);
}

}  // namespace velmora
