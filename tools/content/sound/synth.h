#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// A sound being made, as samples of one channel between -1 and 1. Everything that shapes it is
/// worked out from the sample number, so the same recipe gives the same bytes every time.
struct Wave {
    static constexpr int kRate = 22050;

    int rate = kRate;
    std::vector<float> samples;

    static Wave silence(float seconds, int rate = kRate);
    float timeAt(std::size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    std::size_t sampleAt(float seconds) const;

    /// Adds `other`, scaled, from `at` seconds on; the part that overhangs the end is dropped.
    Wave& mix(const Wave& other, float gain = 1, float at = 0);
    /// Adds `other` so that it wraps round the end, for a loop.
    Wave& mixAround(const Wave& other, float gain, float at);
    Wave& scale(float gain);
    Wave& append(const Wave& other);
    /// Scales it so that its highest sample is `peak`.
    Wave& normalise(float peak);
    float peak() const;

    /// A WAV file of 16-bit mono.
    std::string wavFile() const;
};

/// Seeded noise, the same for the same seed.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    /// Between -1 and 1.
    float next();
    /// Between 0 and 1.
    float uniform() { return (next() + 1) / 2; }

private:
    std::uint64_t state;
};

/// Filters that keep their state from sample to sample.
class Biquad {
public:
    static Biquad lowPass(float hertz, float q, int rate = Wave::kRate);
    static Biquad highPass(float hertz, float q, int rate = Wave::kRate);
    static Biquad bandPass(float hertz, float q, int rate = Wave::kRate);

    float operator()(float in);
    /// Filters a whole wave in place.
    Wave& apply(Wave& wave);

private:
    /// The feed-forward terms b0, b1 and b2 from cos w and alpha, before the division by a0.
    using Feed = std::array<float, 3> (*)(float cos_w, float alpha);
    /// The three filters share their feedback; they differ in what they feed forward.
    static Biquad cookbook(float hertz, float q, int rate, Feed forward);

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

/// White noise of that length.
Wave whiteNoise(float seconds, std::uint64_t seed, int rate = Wave::kRate);
/// Noise that is heavier towards the low notes, falling 3 dB an octave.
Wave pinkNoise(float seconds, std::uint64_t seed, int rate = Wave::kRate);
/// A sum of sines: each partial is a frequency and a level.
struct Partial {
    float hertz;
    float level;
};
Wave tones(float seconds, const std::vector<Partial>& partials, int rate = Wave::kRate);
/// Multiplies the wave by an envelope that rises in `attack` and falls to nothing over `decay`
/// after `hold`, all in seconds.
Wave& shape(Wave& wave, float attack, float hold, float decay);
/// Fades the ends in and out over `seconds`, which spares a click at the start and the end.
Wave& softenEnds(Wave& wave, float seconds);

/// Takes away what lies above `hertz`, which a player's sound card would otherwise mirror into
/// the highest notes when it plays the wave at its own rate. A loop is filtered as the
/// continuation of its own end, so that its seam stays whole.
Wave& smoothTop(Wave& wave, float hertz, bool loops);
/// Turns a wave longer than `seconds` into a loop of that length whose end runs into its start:
/// the overhang is faded into the beginning.
Wave seamlessLoop(const Wave& longer, float seconds);
/// A frequency moved to the nearest one that fits a whole number of times into the loop.
float fitLoop(float hertz, float loop_seconds);

}  // namespace velmora
