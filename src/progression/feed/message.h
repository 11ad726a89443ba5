#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace velmora {

/// What the feed can say. The numbers are fixed: a `TripResult` is that of its end message.
enum class MessageId {
    SignalCaution = 1,
    BrokeSignal = 2,
    GoodGoing = 3,
    Reached = 5,
    Approaching = 6,
    StationMissed = 8,
    WaitSignal = 9,
    Overspeeding = 10,
    SkippedStation = 11,
    EmergencyBrake = 12,
    BufferCrash = 13,
    AverageAccuracy = 14,
    GoodAccuracy = 15,
    ExcellentAccuracy = 16,
    PerfectAccuracy = 17,
    AverageTimeliness = 18,
    GoodTimeliness = 19,
    ExcellentTimeliness = 20,
    PerfectTimeliness = 21,
    SimCompleted = 22,
    PassengersBoarding = 23,
    PassengersBoarded = 24,
    TrackSwitch = 27,
    TrainWandered = 31,
    CrashedBuffer = 32,
    HardAcceleration = 33,
    WaitingSignal = 34,
    SharpBraking = 35,
    DoorClosedWhileBoarding = 36,
    DoorsOpen = 37,
    DoorStillClosed = 38,
    Panto = 40,
};

struct Message {
    /// In English, and its localisation key.
    std::string_view phrase;
    /// Seconds that its card stays, unless it is withdrawn.
    float duration;
    const char* symbol;
    Color color;

    static const Message& of(MessageId id);
};

}  // namespace velmora
