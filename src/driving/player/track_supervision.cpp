/*
 * Watches the track around the player's train and turns what it finds into display rows, hints,
 * messages, penalties and the end of the trip. `begin()` subscribes to the path events and starts
 * two timed loops; the per-frame checks wait until a path to the next stop is found. Each frame
 * the look-ahead slots are renewed first and the checks then read them, some falling back on the
 * items of the train's own track. A missed platform or a passed red signal is only noted in the
 * player's path status, and the next points crossed end the trip.
 */
#include "driving/player/track_supervision.h"

#include "core/app/main_controller.h"
#include "core/profile/player_details.h"
#include "core/route_map/city_class.h"
#include "core/trip/game_data.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/stops/indication.h"
#include "driving/stops/station_stop_controller.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/speed_limit_controller.h"
#include "network/track/track_item.h"
#include "network/trains/train_controller.h"
#include "platform/scene/object.h"
#include "presentation/display/text_controller.h"
#include "presentation/hints/help_controller.h"
#include "presentation/waiting/render_cam_controller.h"
#include "progression/feed/message_system.h"
#include "progression/scoring/score_controller.h"

namespace velmora {
namespace {

/// The reach of the display's signal, points and next-limit rows.
constexpr float kNearLimit = 300;
constexpr float kBrakingHintDistance = 220;
/// The braking hint asks for 60 km/h this far out; a fast train hears it early enough to manage
/// that with the full brake and a moment to reach for the lever.
constexpr float kHintTargetDistance = 100;
constexpr float kHintTargetSpeed = 60;
// Stretches the computed braking length by 30 percent, which is the moment to reach for the lever.
constexpr float kHintMargin = 1.3f;
constexpr float kApproachDistance = 200;
/// The signal row counts down to this far in front of the signal.
constexpr int kSignalMargin = 3;
constexpr float kCrashSpeed = 20;
constexpr float kSpeedCheckPause = 0.5f;
constexpr float kReverseCheckPause = 0.4f;
/// Seconds for which the notice of a train reversed off its path shows before the menu opens.
constexpr float kWanderedNotice = 1;

TextController& display() {
    return *Game::hub().textController;
}

MessageSystem& feed() {
    return *Game::hub().messageSystem;
}

void askFor(HelpType hint) {
    Game::hub().helpController->CryForHelp(hint);
}

void charge(PenaltyType penalty) {
    Game::hub().scoreController->CalculatePenalty(penalty);
}

const CityClass& nextStop() {
    // `at()` throws once the index runs past the list of stops.
    return *Game::trip().StationList.at(Game::trip().targetStationIndex).city;
}

const SpeedLimitController& limitsOf(const TrackItem& item) {
    // The item must be a speed limit, as the component is dereferenced unchecked.
    return *item.object().component<SpeedLimitController>();
}

/// The train's direction on that item's track, which a junction's chord may have swapped.
Direction directionAt(const TrainController& train, Ref<TrackItem> item) {
    // With no path held, or with an item that is not on it, the train's own direction is the
    // answer.
    if (const std::optional<PathType>& held = train.pathFinder->selected_path) {
        const auto step = std::ranges::find(held->path, item, &PathInfo::item);
        if (step != held->path.end()) return step->direction;
    }
    return train.direction;
}

int inDisplayUnit(int kmh) {
    // Fractions are cut off: at a factor of 0.62, say, 80 km/h becomes 49.
    return static_cast<int>(static_cast<float>(kmh) * TextController::speedFactor());
}

}  // namespace

TrainController& TrackSupervision::train() const {
    return *player.trainController;
}

void TrackSupervision::begin() {
    TrainPathFinder& paths = *train().pathFinder;
    paths.trackItemCrossed.add(this, &TrackSupervision::onTrackItemCrossed);
    paths.trackItemCrossedInPath.add(this, &TrackSupervision::onTrackItemCrossedInPath);
    paths.pathFoundEvent.add(this, [this] {
        // Paths found for some station other than the next stop are ignored.
        if (nextStop().stationid == train().target_station) startRoutine(followNewPath());
    });
    train().reversedOverPoints.add(this, [this] {
        // Further reversals while the notice still shows must not start a second countdown to the
        // end.
        if (!wandering.running()) wandering = startRoutine(leaveAfterWandering());
    });
    startRoutine(SpeedLimitCheck());
    startRoutine(ReverseBufferCheck());
}

/// A trip given up in this way opens the menu at once, so the player reads why first.
Routine TrackSupervision::leaveAfterWandering() {
    feed().messageQueue(MessageId::TrainWandered);
    co_await seconds(kWanderedNotice);
    Game::hub().endController->endGame(TripResult::Quit);
}

Routine TrackSupervision::followNewPath() {
    const Ref<TrackItem> target = train().pathFinder->selected_path->last();
    if (std::exchange(Game::target_station, target) != target) Game::currentStation = target;
    // Opens the gate in `CheckForTrackItems()`, which returns at once until the first path is
    // followed.
    StationChangeActivitiesCheck = true;
    lookAfresh();
    // On the first path the status stays `no_path` for this second, which holds back the speed
    // limit hints and the notice to wait at a signal.
    co_await seconds(1);
    // A new path forgives neither a missed platform nor a red signal passed: the next points
    // still end the trip.
    if (!player.offPath()) player.playerPathStatus = PlayerPathStatus::in_path;
    if (train().pathFinder->completion_state == PathCompletionState::full_path) {
        Game::hub().indication->standAt(Game::target_station->object());
    }
}

void TrackSupervision::lookAfresh() {
    // Clearing comes first, so that no slot keeps an item of the old path or one just passed.
    for (PathLookAhead& slot : look_ahead) slot.clear();
    CheckForTrackItems();
}

void TrackSupervision::CheckForTrackItems() {
    if (!StationChangeActivitiesCheck) return;
    // The checks below read these slots and would otherwise work with the distances of the last
    // frame.
    for (PathLookAhead& slot : look_ahead) slot.update(train());
    // `distanceToPlatform()` dereferences the target without a test of its own.
    if (Game::target_station) CheckForStation();
    CheckForSignal();
    CheckForTrackChange();
    getDistanceToSpeedLimit();
}

Ref<TrackItem> TrackSupervision::onOwnTrack(TrackItemType kind) const {
    return train().track_item[slotOf(kind)];
}

float TrackSupervision::distanceOnOwnTrack(const TrackItem& item) const {
    // Means something only for an item on the current track, and does not tell ahead from behind.
    return std::abs(item.track_position - train().current_position);
}

/// Below 0 once the head is past it.
float TrackSupervision::distanceToPlatform() const {
    if (ahead(TrackItemType::station).item()) return ahead(TrackItemType::station).distance();
    // In reverse the direction is turned back to the one the head faces, so a train backing up to
    // a platform it overran still reads below 0. With the platform at 500, the head at 520 and a
    // sign of +1, the distance is -20.
    const Direction facing = train().isReverse ? opposite(train().direction) : train().direction;
    return (Game::target_station->track_position - train().current_position) * signOf(facing);
}

void TrackSupervision::CheckForStation() {
    const bool complete = train().pathFinder->completion_state == PathCompletionState::full_path;
    // Once the game is over, the station row and the approach stay as they are.
    if (complete && player.gameState != GameState::playing) return;
    const float distance = distanceToPlatform();
    const int whole = roundToInt(std::abs(distance));
    // A path that isn't full ends short of the platform, so the name is shown without a distance.
    display().showStation(nextStop().name(), complete ? std::optional(whole) : std::nullopt);
    MainController::playerDetails->DistanceCovered(static_cast<float>(whole),
                                                   PlayerTrainManager::speed != 0);
    if (complete) followApproach(distance);
}

float TrackSupervision::brakingHintDistance() const {
    const float slowing = player.brakingDistance(kHintTargetSpeed);
    // If slowing to 60 takes 150 units, the hint comes at 100 + 195 = 295. At 60 km/h or less
    // nothing is needed for slowing, and the floor of 220 applies.
    return std::max(kBrakingHintDistance, kHintTargetDistance + kHintMargin * slowing);
}

void TrackSupervision::followApproach(float distance) {
    using enum TrainStoppingStatus;
    // The status normally runs from `approachingStation` over `approachingRange` and `withinRange`
    // to `stopped`. The steps below are tested one after another, so a train that already stands
    // at the platform can pass through them all in one frame.
    const float gap = std::abs(distance);
    if (gap < brakingHintDistance()) askFor(HelpType::Braking);
    if (gap < kApproachDistance && tStatus == approachingStation) {
        tStatus = approachingRange;
        askFor(HelpType::NextStation);
        feed().messageQueue(MessageId::Approaching);
        display().announceApproach();
    } else if (gap >= kApproachDistance && tStatus == stopped) {
        // After a stop the status is kept until the train is 200 units away, so leaving the
        // platform is not charged as missing it.
        tStatus = approachingStation;
        display().endApproach();
    }

    if (gap < stoppingRange && tStatus == approachingRange) {
        tStatus = withinRange;
        display().DistToStationGreen(true);
    } else if (gap >= stoppingRange && tStatus == withinRange) {
        // The train rolled through the stopping range without coming to rest. It falls back one
        // step only, so backing up to the platform still counts as an arrival.
        tStatus = approachingRange;
        display().DistToStationGreen(false);
        charge(PenaltyType::StationMissed);
    }

    if (tStatus == withinRange && train().current_speed == 0) {
        tStatus = stopped;
        feed().messageDequeue(MessageId::StationMissed);
        // Set before the call below, so that the station activities find the distance of this
        // stop.
        player.stationStopController->stoppingDistance = distance;
        player.stationStopController->StationChangeActivities(false);
    }
}

Ref<TrackItem> TrackSupervision::signalAhead() const {
    // The next signal on the path takes precedence over the one on the train's own track.
    const Ref<TrackItem> in_path = train().pathFinder->getNextSignalItem();
    return in_path ? in_path : onOwnTrack(TrackItemType::Signal);
}

float TrackSupervision::distanceToSignal() const {
    if (ahead(TrackItemType::Signal).item()) return ahead(TrackItemType::Signal).distance();
    const Ref<TrackItem> signal = onOwnTrack(TrackItemType::Signal);
    return signal ? distanceOnOwnTrack(*signal) : PathLookAhead::kNoDistance;
}

void TrackSupervision::CheckForSignal() {
    const Ref<TrackItem> signal = signalAhead();
    const float distance = distanceToSignal();
    const bool in_range =
        signal && distance < kNearLimit && distance > kSignalMargin && !train().isReverse;
    const bool came_in_range = in_range && !withinSignalRange;
    // Coming into range refreshes the lamps even if the aspect is the stored one, since the row
    // may show a signal for the first time.
    if (signal && (signal->signal()->state() != stored_state || came_in_range)) {
        stored_state = signal->signal()->state();
        display().refreshSignalLights(*stored_state);
        if (stored_state == SignalState::Red) {
            Game::hub().renderController->SignalRendercamConditionFunc(signal);
        } else {
            feed().messageDequeue(MessageId::WaitSignal);
        }
    }
    if (std::exchange(withinSignalRange, in_range) != in_range) {
        display().SetContainerStatus(TextTypes::upcomingSignal, in_range);
    }
    if (in_range) {
        // Never below 0, as the range starts beyond the margin: 3.9 shows 0, and 120.7 shows 117.
        display().showValue(TextTypes::upcomingSignal, static_cast<int>(distance) - kSignalMargin);
    }
}

void TrackSupervision::noteRest(bool at_rest) {
    // A train that has made its stop at the platform is not waiting for the signal, and neither is
    // one that has left its path.
    if (at_rest && display().shows(TextTypes::upcomingSignal) && stored_state == SignalState::Red &&
        player.playerPathStatus == PlayerPathStatus::in_path &&
        tStatus != TrainStoppingStatus::stopped) {
        feed().messageQueue(MessageId::WaitSignal);
    }
}

void TrackSupervision::CheckForTrackChange() {
    const PathLookAhead& points = ahead(TrackItemType::trackchange);
    // The points count only while the train is on the very track they connect to, and not while it
    // is crossing a connecting spline.
    const bool in_range = points.item() && !train().is_connecting_spline &&
                          points.item()->connected_track == train().current_track &&
                          points.distance() < kNearLimit;
    if (std::exchange(showing_points, in_range) != in_range) {
        display().SetContainerStatus(TextTypes::upcomingSwitch, in_range);
        if (in_range) askFor(HelpType::Switch);
        // The hint is asked for in any case, the message only if the train is moving.
        if (in_range && player.state == PlayerState::running) {
            feed().messageQueue(MessageId::TrackSwitch);
        }
    }
    if (in_range)
        display().showValue(TextTypes::upcomingSwitch, static_cast<int>(points.distance()));
}

void TrackSupervision::getDistanceToSpeedLimit() {
    Ref<TrackItem> item = ahead(TrackItemType::speedlimit).item();
    float distance = ahead(TrackItemType::speedlimit).distance();
    // The limit on the train's own track stands in only if no path is held; with a path, an empty
    // slot means that there is no limit ahead.
    if (!item && !train().pathFinder->selected_path) {
        item = onOwnTrack(TrackItemType::speedlimit);
        if (item) distance = distanceOnOwnTrack(*item);
    }
    // Asked before the item is tested: without an item the result goes unused.
    const Direction travel = directionAt(train(), item);
    if (!item || limitsOf(*item).currentLimit(travel) == SpeedLimitController::kBufferStop) {
        // A buffer stop carries no limit to keep, so none is known until the next one is read.
        // With no item at all, the last limit stays in force.
        if (item) current_speedlimit.reset();
        return display().SetContainerStatus(TextTypes::upcomingLimit, false);
    }

    current_speedlimit = inDisplayUnit(limitsOf(*item).currentLimit(travel));
    display().showValue(TextTypes::speedLimit, *current_speedlimit);
    const int next = inDisplayUnit(limitsOf(*item).nextLimit(travel));
    // The distance is always handed over, but the value of the next limit only from 300 units on.
    display().showNextLimit(distance, distance < kNearLimit ? std::optional(next) : std::nullopt);
    if (player.playerPathStatus != PlayerPathStatus::no_path) {
        askFor(HelpType::SpeedLimit);
        askFor(HelpType::NextSpeedLimit);
    }
}

Routine TrackSupervision::SpeedLimitCheck() {
    for (;;) {
        co_await seconds(kSpeedCheckPause);
        // Until the first limit is read none is known, and no speed can break it.
        if (!current_speedlimit) continue;
        const float excess = PlayerTrainManager::speed * TextController::speedFactor() -
                             static_cast<float>(*current_speedlimit);
        // Acts on changes only, so a long spell of speeding is charged once and not every half
        // second. Exactly at the limit nothing changes: with a limit of 80, 85 sets the flag, 80
        // keeps it and 79 clears it.
        if (excess == 0 || (excess > 0) == overspeeding) continue;
        overspeeding = excess > 0;
        display().OverSpeedingRed(overspeeding);
        if (overspeeding) {
            charge(PenaltyType::Overspeed);
        } else {
            feed().messageDequeue(MessageId::Overspeeding);
        }
    }
}

Routine TrackSupervision::ReverseBufferCheck() {
    for (;;) {
        co_await seconds(kReverseCheckPause);
        const Ref<TrackItem> item = onOwnTrack(TrackItemType::speedlimit);
        // In reverse the tail leads, so a train of 120 units meets the buffer while its head is
        // still almost 120 away. The test for movement keeps a train already stopped there from
        // crashing again.
        if (player.gameState == GameState::playing && PlayerTrainManager::speed > 0 &&
            train().isReverse && item && distanceOnOwnTrack(*item) < train().length() &&
            isBufferStop(*item)) {
            BufferCrash();
        }
    }
}

void TrackSupervision::onTrackItemCrossed(Ref<TrackItem> item) {
    // A half path ends short of the platform, so passing its last item misses no station.
    if (item == Game::target_station &&
        train().pathFinder->completion_state == PathCompletionState::full_path) {
        player.playerPathStatus = PlayerPathStatus::station_missed;
    }
    if (item->is(TrackItemType::speedlimit)) {
        display().SpeedLimitLabelFlash();
        if (isBufferStop(*item)) BufferCrash();
    }
    EndController& end = *Game::hub().endController;
    // Tested after the platform above, and not once the trip is already ending, so that a trip
    // gets one result.
    if (item->is(TrackItemType::trackchange) && player.offPath() && !end.stopping()) {
        const bool past_red = player.playerPathStatus == PlayerPathStatus::signal_missed;
        if (past_red) charge(PenaltyType::SignalBroke);
        end.endGame(past_red ? TripResult::LeftPath : TripResult::StationSkipped);
    }
    // Last, because the slots may still hold the item just crossed.
    lookAfresh();
}

void TrackSupervision::onTrackItemCrossedInPath(Ref<TrackItem> item) {
    if (!item->is(TrackItemType::Signal)) return;
    askFor(HelpType::Singal);
    const SignalState aspect = item->signal()->state();
    if (aspect == SignalState::Red) {
        // Overrides the earlier status, and a new path does not restore it.
        player.playerPathStatus = PlayerPathStatus::signal_missed;
        charge(PenaltyType::SignalBroke);
    } else if (player.playerPathStatus == PlayerPathStatus::in_path) {
        feed().messageQueue(aspect == SignalState::Green ? MessageId::GoodGoing
                                                         : MessageId::SignalCaution);
    }
}

bool TrackSupervision::isBufferStop(const TrackItem& item) const {
    return limitsOf(item).currentLimit(train().direction) == SpeedLimitController::kBufferStop;
}

void TrackSupervision::BufferCrash() {
    // At 19.9 km/h the player gets a notice and may back away; from 20 on the trip ends.
    if (PlayerTrainManager::speed < kCrashSpeed) {
        feed().messageQueue(MessageId::CrashedBuffer);
    } else {
        charge(PenaltyType::CrashedBuffer);
        Game::hub().endController->endGame(TripResult::BufferCrash);
    }
    // Comes last, as it sets to 0 the speed that is tested above.
    player.stopAtBuffer();
}

}  // namespace velmora
