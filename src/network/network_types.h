#pragma once

#include <cstddef>

namespace velmora {

/// A travel direction, relative to a spline's own.
enum class Direction { backward, forward };

constexpr Direction opposite(Direction direction) {
    return direction == Direction::forward ? Direction::backward : Direction::forward;
}

/// +1 where travel makes positions grow, -1 where it makes them shrink.
constexpr float signOf(Direction direction) {
    return direction == Direction::forward ? 1.0f : -1.0f;
}

/// The first four kinds are the fixed items of a route; the last two move with the trains.
enum class TrackItemType { trackchange, speedlimit, station, Signal, Train, Compartment };

inline constexpr std::size_t kFixedItemKinds = 4;

/// The place of a fixed kind in the arrays that hold one entry for each.
constexpr std::size_t slotOf(TrackItemType kind) {
    return static_cast<std::size_t>(kind);
}

enum class SignalState { Red, Yellow, Green };

/// The traffic that a platform serves.
enum class PlatformType { passenger, goods, both };

/// The side of the track on which a platform lies.
enum class PlatFormPosition { right, left, both };

/// The service class of a train.
enum class TrainType { passenger, goods, express, superfast };

/// The kind of a car.
enum class CoachModel {
    Engine,
    SeatedEngine,
    Passenger,
    Restaurant,
    Freight,
    EngineReverse,
    Generator
};

/// Track units a second for each km/h.
inline constexpr float kUnitsPerKmh = 0.14f;

}  // namespace velmora
