/*
 * Watches the network's trains and adds up in `found` what went wrong and how long things took. On
 * every frame it takes in new trains, follows the tracks that they run on, times their waits and
 * folds the positions of their heads into a hash. At a coarser interval it measures the cars and
 * compares the trains pair by pair. A `Watched` entry carries the history of one train from frame
 * to frame, which is how a derailment is counted once per train and a collision once per pair.
 */
#include "support/traffic_judge.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "network/computer/ai_train_assistant.h"
#include "network/paths/train_path_finder.h"
#include "network/signals/signal_controller.h"
#include "network/track/track_change_tech_controller.h"
#include "network/track/track_item.h"
#include "network/track/track_manager.h"
#include "network/trains/compartment_controller.h"
#include "network/trains/train_controller.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"

namespace velmora::test {
namespace {

/// Where a point stands on its spline. The cars of a far train do not keep their objects in place.
Vec3 placeOf(const TrainPoint& point) {
    const SplineFollower& follower = *point.mysplinewalkerdistance;
    const SplineCurve& curve = follower.spline->curve();
    // A position before the start or past the end counts as that end.
    return curve.at(std::clamp(follower.position, 0.0, double{curve.length()})).position;
}

// Centre lines that come closer than this count as touching.
constexpr float kCarWidth = 1.45f;
constexpr float kCouplingSlack = 0.15f;
/// No two trains can pass through each other in this time.
constexpr float kLookInterval = 0.1f;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

struct Segment {
    Vec3 from, to;

    // Projects the point onto the line and clamps the result to the ends. The ends must differ,
    // because the squared length is the divisor.
    Vec3 nearestTo(Vec3 point) const {
        const Vec3 along = to - from;
        return from + along * clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    }
};

bool touch(const Segment& one, const Segment& other) {
    const auto reach = [](const Segment& car) { return glm::distance(car.from, car.to); };
    // If the front ends are farther apart than both lengths and a width together, no points of the
    // cars can touch.
    if (glm::distance(one.from, other.from) > reach(one) + reach(other) + kCarWidth) return false;
    // Cars are compared by points along them, less than half a width apart.
    const int steps = static_cast<int>(2 * reach(one) / kCarWidth) + 1;
    // A car of 12.4 gives 24.8 / 1.45 = 17.1, so 18 steps of about 0.69. The added 1 also keeps
    // the divisor above zero for a very short car.
    for (int step = 0; step <= steps; ++step) {
        const Vec3 point = lerp(one.from, one.to, static_cast<float>(step) / steps);
        if (glm::distance(point, other.nearestTo(point)) < kCarWidth) return true;
    }
    return false;
}

bool showsRed(Ref<TrackItem> signal) {
    return signal && signal->signal()->state() == SignalState::Red;
}

}  // namespace

TrafficJudge& TrafficJudge::appoint() {
    Object& seat = Object::create("TrafficJudge");
    seat.keepAcrossScenes();
    return seat.add<TrafficJudge>();
}

void TrafficJudge::LateUpdate() {
    meetNewTrains();
    for (Watched& watched : trains) {
        followWay(watched);
        timeWaits(watched);
        const Vec3 head = watched.train->object().position();
        for (const float part : {head.x, head.y, head.z}) {
            // Takes the exact bits of each coordinate, in the order of the trains, so even a tiny
            // difference between two runs shows in the hash.
            found.state_hash = (found.state_hash ^ std::bit_cast<std::uint32_t>(part)) * kHashPrime;
        }
    }

    since_look += timing::delta();
    if (since_look < kLookInterval) return;
    since_look = 0;
    for (auto one = trains.begin(); one != trains.end(); ++one) {
        measureCars(*one);
        // Stopping before `one` compares each pair once and no train with itself. It also means
        // that `other` was measured earlier in this same look, so its points are current.
        for (auto other = trains.begin(); other != one; ++other) checkOverlap(*one, *other);
    }
}

void TrafficJudge::meetNewTrains() {
    // The watched trains match `train_list` by index: with 3 of them, the next to meet is
    // `train_list[3]`. This relies on new trains joining at the end and on destroyed ones leaving
    // that list as well.
    std::erase_if(trains, [](const Watched& watched) { return !watched.train; });
    const Ref<TrackManager> network = TrackChangeTechController::trackManager;
    while (network && trains.size() < network->train_list.size()) {
        TrainController& train = *network->train_list[trains.size()];
        // Every car starts at progress 0, the track that the head is on now. A car that stands on
        // another track at this moment counts as derailed.
        trains.push_back({.train = train,
                          .way = {train.current_track},
                          .car_progress = std::vector<std::size_t>(train.cars.size())});
        train.trainSignalCrossed.add(this, [this, &train](Ref<TrackItem> signal) {
            // Passing a red signal counts only for trains that have an `AITrainAssistant`, looked
            // up at the moment of crossing.
            if (!showsRed(signal) || !train.object().component<AITrainAssistant>()) return;
            ++found.ai_red_passed;
            log::warning("{:.1f} s: {} passed {} at red", timing::now(), train.name(),
                         signal->name());
        });
    }
    // A train gets its driver only after it has joined the network.
    int driven = 0;
    for (Watched& watched : trains) {
        if (!watched.itinerary) {
            watched.itinerary = watched.train->object().component<AITrainAssistant>();
        }
        if (watched.itinerary) ++driven;
    }
    // Keeps the highest number seen at one time, so trains that leave do not lower it.
    found.ai_trains = std::max(found.ai_trains, driven);
}

// `way` lists the tracks that the head has taken, and each car must go through them in the same
// order, one at a time. With a way of A, B, C, a car on A may next be seen on B; if it turns up on
// C or on a track outside the list, it has parted from the train.
void TrafficJudge::followWay(Watched& watched) {
    const TrainController& train = *watched.train;
    if (train.current_track != watched.way.back()) watched.way.push_back(train.current_track);
    for (std::size_t i = 0; i < train.cars.size() && !watched.derailed; ++i) {
        std::size_t& progress = watched.car_progress[i];
        const Ref<Spline>& track = train.cars[i]->current_track;
        if (track == watched.way[progress]) continue;
        // Progress can reach the size of `way` here. The derailed flag then ends the loop for
        // good, which keeps that value from being used as an index.
        if (++progress == watched.way.size() || track != watched.way[progress]) derail(watched);
    }
}

void TrafficJudge::timeWaits(Watched& watched) {
    const TrainController& train = *watched.train;
    const TrainPathFinder& finder = *train.pathFinder;
    // Only a standstill without a path or before a red signal is a wait; standing for another
    // reason sets the time back to 0.
    const bool held =
        train.current_speed == 0 && (!finder.selected_path || showsRed(finder.getNextSignalItem()));
    watched.waited = held ? watched.waited + timing::delta() : 0;
    float& longest = train.isPlayer ? found.longest_player_wait : found.longest_ai_wait;
    longest = std::max(longest, watched.waited);

    if (!watched.itinerary) return;
    const bool at_platform = watched.itinerary->stationState == StationState::reached_station;
    // Counts the change to standing at a platform, not each frame spent there. The exchange comes
    // first in the condition so that the new state is stored on every frame.
    if (!std::exchange(watched.at_platform, at_platform) && at_platform) ++found.ai_arrivals;
    watched.since_arrival = at_platform ? 0 : watched.since_arrival + timing::delta();
    found.longest_ai_leg = std::max(found.longest_ai_leg, watched.since_arrival);
}

void TrafficJudge::measureCars(Watched& watched) {
    // The cars must be brought up to date first, or their positions along the splines would be old
    // ones.
    watched.train->catchUpCars();
    watched.points.assign(1, placeOf(*watched.train));
    for (const Ref<CompartmentController>& car : watched.train->cars) {
        const Vec3 rear = placeOf(*car);
        // Each point should lie one `gap` behind the point before: a gap of 12.4 accepts distances
        // from 12.25 to 12.55. Point 0 is the head, so car 1 spans points 0 and 1.
        if (std::abs(glm::distance(watched.points.back(), rear) - car->gap) > kCouplingSlack) {
            derail(watched);
        }
        watched.points.push_back(rear);
    }
}

void TrafficJudge::checkOverlap(Watched& one, const Watched& other) {
    // Heads farther apart than both trains and a car's width cannot belong to trains that touch,
    // so their cars need no comparison.
    const float reach = one.train->length() + other.train->length() + kCarWidth;
    if (glm::distance(one.points[0], other.points[0]) > reach ||
        std::ranges::count(one.collided_with, other.train) > 0) {
        return;
    }
    for (std::size_t i = 1; i < one.points.size(); ++i) {
        for (std::size_t j = 1; j < other.points.size(); ++j) {
            if (!touch({one.points[i - 1], one.points[i]},
                       {other.points[j - 1], other.points[j]})) {
                continue;
            }
            ++found.collisions;
            // Noting the pair on `one` alone is enough: the list keeps its order when trains are
            // erased, so the same two trains always meet here the same way round.
            one.collided_with.push_back(other.train);
            log::warning("{:.1f} s: car {} of {} ran into car {} of {}", timing::now(), i,
                         one.train->name(), j, other.train->name());
            return;
        }
    }
}

void TrafficJudge::derail(Watched& watched) {
    // Both the track check and the coupling check can report the same train, on many frames; only
    // the first report counts.
    if (std::exchange(watched.derailed, true)) return;
    ++found.derailments;
    log::warning("{:.1f} s: a car has parted from {}", timing::now(), watched.train->name());
}

}  // namespace velmora::test
