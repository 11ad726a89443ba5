#pragma once

#include "platform/base/enum_names.h"

namespace velmora {

VELMORA_NAMED_ENUM(TripType, none, singleTrip, roundtrip, multiTrip);

/// What the train does at a stop: halt, run through, reverse, or go on along another route.
VELMORA_NAMED_ENUM(StopState, none, skip, rotate, change);

VELMORA_NAMED_ENUM(JobType, Passenger, Goods, Mixed, Shunting);

VELMORA_NAMED_ENUM(CoachType, Passenger, Goods);

/// How a trip ended. Each value is the number of its message in the driving screen's table.
enum class TripResult {
    Quit = 0,
    StationSkipped = 11,
    BufferCrash = 13,
    Completed = 22,
    LeftPath = 31,
};

}  // namespace velmora
