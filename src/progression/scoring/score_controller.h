#pragma once

#include <array>

#include "platform/scene/component.h"
#include "progression/scoring/score_types.h"

namespace velmora {

enum class PenaltyType {
    Overspeed,
    StationMissed,
    SignalBroke,
    EarlyDeparture,
    DoorUnclosed,
    DoorUnopened,
    CrashedBuffer,
};

/// One score channel of a trip.
struct ScoreData {
    /// The trip's result: the average over its stops, the penalty points, or the comfort left.
    float collectiveScore = 0;
    /// The sum over its stops.
    float previousScore = 0;
    /// By `ScoreLevel`, the stops that were graded at that level or better.
    std::array<int, 5> scoreData{};
};

/// Scores a trip: accuracy and timeliness at each stop, comfort once a second, and penalties. It
/// lives in the hub; its channels last through a change of route.
class ScoreController : public Component {
public:
    static ScoreData& score(ScoreType type) { return scores.at(static_cast<std::size_t>(type)); }
    /// The step of the driver's designation, which is also stored in the profile.
    static int getDesignation();
    /// The bounds rise with the driver's designation.
    static ScoreLevel GetScorePhrase(float score);

    /// 100 at the stopping point, down to 0 at either end of the stopping range.
    static float CalculateAccuracy(float stopping_distance);
    /// Best when ten minutes early, 12.5 on time, and 0 from four minutes late.
    static float CalculateTimeliness(float minutes_late);

    void Initialize();
    void scoreAccuracy(float stopping_distance);
    /// `due` is the hour of the timetable, which runs on past midnight.
    void scoreTimeliness(float due);
    void CalculatePenalty(PenaltyType type);

private:
    void scoreStop(ScoreType type, float points);
    Routine CalculateComfort();

    static inline std::array<ScoreData, 4> scores;
};

}  // namespace velmora
