#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/base/math.h"

namespace velmora {

inline constexpr std::uint64_t kEmptyHash = 0xcbf29ce484222325;

/// A hash that is the same on every machine. Pass an earlier result to continue it.
std::uint64_t hashText(std::string_view text, std::uint64_t hash = kEmptyHash);

/// A number from 0 up to 1 that belongs to one cell of a grid.
float cellNoise(int x, int y, std::uint64_t seed);
/// Smooth noise from -1 to 1, with features about one unit across.
float smoothNoise(Vec2 point, std::uint64_t seed);
/// Smooth noise with `octaves` layers, each half as large and as strong as the one before.
float fractalNoise(Vec2 point, int octaves, std::uint64_t seed);

/// A private sequence of random numbers, so that jobs running side by side give the same content
/// every time. Roll once in a statement: the order of a call's arguments is the compiler's choice.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state(seed) {}
    explicit Dice(std::string_view seed) : state(hashText(seed)) {}

    float between(float least, float most);
    /// From 0 up to, but without, `count`.
    int below(int count);
    bool chance(float probability) { return between(0, 1) < probability; }

    template <class Range>
    const auto& pick(const Range& options) {
        return options[below(static_cast<int>(std::size(options)))];
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace velmora
