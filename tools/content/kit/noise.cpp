/*
 * Turns integers into repeatable pseudo-random numbers by mixing their bits, with no stored table.
 * Grid noise hashes a cell and its seed, blends neighbouring cells and then sums layers, while
 * Dice walks a counter through the same mixer.
 */
#include "content/kit/noise.h"

namespace velmora {

namespace {

constexpr std::uint64_t kGoldenStep = 0x9e3779b97f4a7c15;

/// The SplitMix64 finaliser.
std::uint64_t scramble(std::uint64_t bits) {
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float toFraction(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) / (1 << 24);
}

}  // namespace

std::uint64_t hashText(std::string_view text, std::uint64_t hash) {
    constexpr std::uint64_t kFnvPrime = 0x100000001b3;
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
}

float cellNoise(int x, int y, std::uint64_t seed) {
    // x fills the upper 32 bits and y the lower, so no two cells share a key. The 1 added to the
    // seed keeps cell (0, 0) with seed 0 from hashing plain zero, which scramble() maps to zero.
    const std::uint64_t cell =
        std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(y);
    return toFraction(scramble(cell + (seed + 1) * kGoldenStep));
}

float smoothNoise(Vec2 point, std::uint64_t seed) {
    // floor() rather than a bare cast, which would round -0.5 to 0 instead of -1.
    const Vec2 corner = glm::floor(point);
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - corner);
    const auto x = static_cast<int>(corner.x);
    const auto y = static_cast<int>(corner.y);
    const auto row = [&](int at) {
        return lerp(cellNoise(x, at, seed), cellNoise(x + 1, at, seed), blend.x);
    };
    return lerp(row(y), row(y + 1), blend.y) * 2 - 1;
}

float fractalNoise(Vec2 point, int octaves, std::uint64_t seed) {
    float sum = 0;
    float total_weight = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * smoothNoise(point, seed + octave);
        total_weight += weight;
        weight /= 2;
        // Turned as well as doubled, which hides the grid.
        point = Vec2(1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y);
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75, and dividing by that keeps the range of one
    // layer. `octaves` must be at least 1, or this is 0 / 0.
    return sum / total_weight;
}

float Dice::between(float least, float most) {
    return least + (most - least) * toFraction(next());
}

int Dice::below(int count) {
    // `count` must be positive, so pick() needs a range that isn't empty.
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

std::uint64_t Dice::next() {
    return scramble(state += kGoldenStep);
}

}  // namespace velmora
