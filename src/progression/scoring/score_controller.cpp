/*
 * Turns stops, lateness, changes of speed and driving faults into the trip's score channels and
 * writes the results to the trip's ScoreData. Accuracy and timeliness share one path, which
 * averages the points, queues a graded message, counts the grade and notifies the task controller.
 * Penalties add up to a cap, while a routine samples the speed once a second and takes comfort
 * away. The channels are static, so Initialize has to clear them before a new trip is scored.
 */
#include "progression/scoring/score_controller.h"

#include "core/app/main_controller.h"
#include "core/trip/game_data.h"
#include "driving/end_controller.h"
#include "driving/game.h"
#include "driving/input_controller.h"
#include "driving/player/player_train_manager.h"
#include "driving/player/track_supervision.h"
#include "driving/stops/station_stop_controller.h"
#include "platform/base/math.h"
#include "presentation/hints/help_controller.h"
#include "progression/agendas/task_controller.h"
#include "progression/feed/message_system.h"

namespace velmora {
namespace {

constexpr float kFullScore = 100;
// The penalty total stops here. Dividing by a hundredth of it brings the total to the 0 to 100
// scale of the trip's data.
constexpr float kMostPenalty = 300;
/// The upper bounds of Average, Good and Great, before the designation moves them.
constexpr std::array kBaseScoreDivision{35, 55, 75};
constexpr int kBoundStep = 5;

// Changes of speed that passengers mind, in km/h a second.
constexpr float kHardAcceleration = 4.5f;
constexpr float kSharpBraking = 5;

// The rows of the table below must keep the order of PenaltyType, because its numeric value is the
// index.
struct Penalty {
    float points;
    MessageId message;
};

/// By `PenaltyType`.
constexpr std::array<Penalty, 7> kPenalties{{
    {10, MessageId::Overspeeding},
    {50, MessageId::StationMissed},
    {50, MessageId::BrokeSignal},
    {25, MessageId::DoorClosedWhileBoarding},
    {20, MessageId::DoorsOpen},
    {20, MessageId::DoorStillClosed},
    {20, MessageId::CrashedBuffer},
}};

void record(ScoreType type, float value) {
    Game::trip().ScoreData.at(static_cast<std::size_t>(type)) = value;
}

}  // namespace

// Integer division gives ten levels the same step: levels 10 to 19 yield 0, and 20 to 29 yield 1.
// Below level 10 the step is -1, which lowers the grade bounds.
int ScoreController::getDesignation() {
    PlayerData& profile = MainController::playerdata;
    return profile.designationValue = profile.driverLevel / 10 - 1;
}

// The number of bounds passed is itself the ScoreLevel, so the enum must keep its order from
// Average to Perfect. At step 1 the bounds are 40, 60 and 80: a score of 60 passes one and is
// Good, since a bound has to be exceeded.
ScoreLevel ScoreController::GetScorePhrase(float score) {
    const int raised_by = kBoundStep * getDesignation();
    return static_cast<ScoreLevel>(std::ranges::count_if(kBaseScoreDivision, [=](int bound) {
        return score > static_cast<float>(bound + raised_by);
    }));
}

float ScoreController::CalculateAccuracy(float stopping_distance) {
    // Even on both sides of the mark: a score that fell to 0 on the mark would punish the best
    // stop.
    return kFullScore - std::abs(stopping_distance) / TrackSupervision::stoppingRange * kFullScore;
}

// Both branches meet at 12.5 for a punctual stop. Two minutes late is halfway to 0 and gives 6.25;
// five minutes early is halfway to 100 and gives 56.25.
float ScoreController::CalculateTimeliness(float minutes_late) {
    constexpr float kOnTimeScore = 12.5f;
    constexpr float kFullScoreMinutesEarly = 10;
    constexpr float kNoScoreMinutesLate = 4;
    // Lateness only ever lowers the score: one that rose with it would make a late arrival pay.
    return minutes_late > 0
               ? lerp(kOnTimeScore, 0.0f, minutes_late / kNoScoreMinutesLate)
               : lerp(kOnTimeScore, kFullScore, -minutes_late / kFullScoreMinutesEarly);
}

void ScoreController::Initialize() {
    getDesignation();
    if (!Game::continuesTrip()) {
        scores = {};
        // Comfort starts full because it is only ever reduced; the other channels build up from 0.
        score(ScoreType::comfort).collectiveScore = kFullScore;
        record(ScoreType::comfort, kFullScore);
    }
    startRoutine(CalculateComfort());
}

void ScoreController::scoreAccuracy(float stopping_distance) {
    scoreStop(ScoreType::accuracy, CalculateAccuracy(stopping_distance));
}

void ScoreController::scoreTimeliness(float due) {
    // The remainder picks the nearest day, so midnight does no harm: 0.05 against a due hour of
    // 23.95 is -23.9, which becomes 0.1 hours, or 6 minutes late.
    const float minutes_late = std::remainder(Game::trip().start_time - due, 24.0f) * 60;
    if (minutes_late <= 0) MessageSystem::TaskCompletedCount();
    scoreStop(ScoreType::timeliness, CalculateTimeliness(minutes_late));
}

void ScoreController::scoreStop(ScoreType type, float points) {
    ScoreData& channel = score(type);
    channel.previousScore += points;
    // The count must already include this stop and must not be 0. Points of 80 and then 60 give
    // 140 / 2 = 70.
    channel.collectiveScore =
        channel.previousScore / static_cast<float>(StationStopController::stationStoppedCount);
    record(type, channel.collectiveScore);

    // The grade comes from this stop's points, not from the average.
    const int grade = static_cast<int>(GetScorePhrase(points));
    const MessageId lowest =
        type == ScoreType::accuracy ? MessageId::AverageAccuracy : MessageId::AverageTimeliness;
    // Adding the grade works only while the four message ids of a channel follow one another from
    // Average to Perfect.
    Game::hub().messageSystem->messageQueue(
        static_cast<MessageId>(static_cast<int>(lowest) + grade));
    // A stop also counts for the grades below its own: Great, which is 2, raises entries 0, 1 and
    // 2.
    for (int& stops : channel.scoreData | std::views::take(grade + 1)) ++stops;
    Game::hub().taskController->CompletedTask(
        type == ScoreType::accuracy ? AgendaType::Accuracy : AgendaType::Timeliness, 0);
}

void ScoreController::CalculatePenalty(PenaltyType type) {
    const Penalty& penalty = kPenalties.at(static_cast<std::size_t>(type));
    float& total = score(ScoreType::penalty).collectiveScore;
    // The channel keeps raw points: 280 plus 50 stops at 300, which is recorded as 100, and a
    // total of 75 is recorded as 25.
    total = std::min(total + penalty.points, kMostPenalty);
    record(ScoreType::penalty, total / (kMostPenalty / kFullScore));
    Game::hub().messageSystem->messageQueue(penalty.message);
    if (type == PenaltyType::DoorUnopened) Game::hub().helpController->CryForHelp(HelpType::Door);
}

Routine ScoreController::CalculateComfort() {
    while (!Game::hub().endController->stopping()) {
        const float previousSpeed = PlayerTrainManager::speed;
        co_await seconds(1);
        const float change = PlayerTrainManager::speed - previousSpeed;
        const bool gentle = change <= kHardAcceleration && change >= -kSharpBraking;
        // Pulling away from a standstill is not judged, nor is a second in which the trip began to
        // end. The end is tested again here because it can come during the wait.
        if (previousSpeed == 0 || gentle || Game::hub().endController->stopping()) continue;

        float& comfort = score(ScoreType::comfort).collectiveScore;
        record(ScoreType::comfort, comfort - std::abs(change));
        comfort = std::max(comfort - std::abs(change), 0.0f);
        Game::hub().messageSystem->messageQueue(change > 0 ? MessageId::HardAcceleration
                                                           : MessageId::SharpBraking);
    }
}

}  // namespace velmora
