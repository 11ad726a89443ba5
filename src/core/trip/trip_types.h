#pragma once

namespace velmora {

enum class TripType { none, singleTrip, roundtrip, multiTrip };

/// What the train does at a stop: halt, run through, reverse, or go on along another route.
enum class StopState { none, skip, rotate, change };

enum class JobType { Passenger, Goods, Mixed, Shunting };

enum class CoachType { Passenger, Goods };

/// How a trip ended. Each value is the number of its message in the driving screen's table.
enum class TripResult {
    Quit = 0,
    StationSkipped = 11,
    BufferCrash = 13,
    Completed = 22,
    LeftPath = 31,
};

}  // namespace velmora
