/*
 * Builds sounds as float samples and packs them into 16-bit WAV bytes. The noise and sine
 * generators fill a silent Wave of the right length; filters and envelopes then change a wave in
 * place and return a reference to it, so that calls can be chained. Times in seconds become sample
 * numbers by rounding. Sample rates are not converted when waves are mixed or joined, so both must
 * share one.
 */
#include "content/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/audio/audio_clip.h"

namespace velmora {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kFullScale = 32767;

}  // namespace

Wave Wave::silence(float seconds, int rate) {
    Wave wave{rate, {}};
    wave.samples.assign(static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))),
                        0.0f);
    return wave;
}

std::size_t Wave::sampleAt(float seconds) const {
    // A negative time gives sample 0, so a sound mixed in "before" the start is moved to the start
    // and not cut.
    return static_cast<std::size_t>(std::max(0L, std::lround(seconds * static_cast<float>(rate))));
}

Wave& Wave::mix(const Wave& other, float gain, float at) {
    const std::size_t start = sampleAt(at);
    for (std::size_t i = 0; i < other.samples.size() && start + i < samples.size(); ++i) {
        samples[start + i] += other.samples[i] * gain;
    }
    return *this;
}

Wave& Wave::mixAround(const Wave& other, float gain, float at) {
    // An empty wave has no place to wrap to, and the remainder below would divide by zero.
    if (samples.empty()) return *this;
    const std::size_t start = sampleAt(at);
    for (std::size_t i = 0; i < other.samples.size(); ++i) {
        // In a loop of 100 samples, 20 samples laid from 90 on fill 90 to 99 and then 0 to 9.
        samples[(start + i) % samples.size()] += other.samples[i] * gain;
    }
    return *this;
}

Wave& Wave::scale(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Wave& Wave::append(const Wave& other) {
    samples.insert(samples.end(), other.samples.begin(), other.samples.end());
    return *this;
}

float Wave::peak() const {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

Wave& Wave::normalise(float wanted) {
    const float most = peak();
    // Silence has a peak of 0 and is left as it is, since the division would fail.
    return most > 0 ? scale(wanted / most) : *this;
}

std::string Wave::wavFile() const {
    AudioClip clip;
    clip.sample_rate = rate;
    clip.channels = 1;
    clip.samples.reserve(samples.size());
    for (const float sample : samples) {
        // Clamping comes before the conversion, so a mix that exceeds 1 is flattened at 32767 and
        // does not wrap round to a negative sample.
        clip.samples.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale)));
    }
    const Bytes bytes = clip.encodeWav();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

float Noise::next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The shift keeps the top 24 bits, which a float holds exactly. Divided by 2^23 they run from
    // 0 to just under 2, so the result can be -1 but stays below 1.
    return static_cast<float>(state >> 40) / static_cast<float>(1 << 23) - 1;
}

Biquad Biquad::lowPass(float hertz, float q, int rate) {
    return cookbook(hertz, q, rate, [](float cos_w, float) {
        return std::array{(1 - cos_w) / 2, 1 - cos_w, (1 - cos_w) / 2};
    });
}

Biquad Biquad::highPass(float hertz, float q, int rate) {
    return cookbook(hertz, q, rate, [](float cos_w, float) {
        return std::array{(1 + cos_w) / 2, -(1 + cos_w), (1 + cos_w) / 2};
    });
}

Biquad Biquad::bandPass(float hertz, float q, int rate) {
    return cookbook(hertz, q, rate, [](float, float alpha) {
        // With these terms the gain at the centre frequency is 1, whatever q is.
        return std::array{alpha, 0.0f, -alpha};
    });
}

Biquad Biquad::cookbook(float hertz, float q, int rate, Feed forward) {
    // `hertz` must lie between 0 and half of `rate`, and `q` above 0; at half the rate w is pi and
    // alpha vanishes.
    const float w = kTwoPi * hertz / static_cast<float>(rate);
    const float cos_w = std::cos(w);
    const float alpha = std::sin(w) / (2 * q);
    const float a0 = 1 + alpha;
    const std::array<float, 3> b = forward(cos_w, alpha);
    Biquad filter;
    filter.b0 = b[0] / a0;
    filter.b1 = b[1] / a0;
    filter.b2 = b[2] / a0;
    filter.a1 = -2 * cos_w / a0;
    filter.a2 = (1 - alpha) / a0;
    return filter;
}

float Biquad::operator()(float in) {
    const float out = b0 * in + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // exchange hands back the old value, so the last input moves to x2 as the new one enters x1;
    // the outputs shift alike.
    x2 = std::exchange(x1, in);
    y2 = std::exchange(y1, out);
    return out;
}

Wave& Biquad::apply(Wave& wave) {
    // The state is neither cleared before nor after, so a second call carries on from the end of
    // the first. smoothTop builds on this.
    for (float& sample : wave.samples) sample = (*this)(sample);
    return wave;
}

Wave whiteNoise(float seconds, std::uint64_t seed, int rate) {
    Wave wave = Wave::silence(seconds, rate);
    Noise noise(seed);
    for (float& sample : wave.samples) sample = noise.next();
    return wave;
}

Wave pinkNoise(float seconds, std::uint64_t seed, int rate) {
    // Paul Kellet's economy filter over white noise.
    Wave wave = whiteNoise(seconds, seed, rate);
    float b0 = 0, b1 = 0, b2 = 0;
    for (float& sample : wave.samples) {
        b0 = 0.99765f * b0 + sample * 0.0990460f;
        b1 = 0.96300f * b1 + sample * 0.2965164f;
        b2 = 0.57000f * b2 + sample * 1.0526913f;
        sample = b0 + b1 + b2 + sample * 0.1848f;
    }
    // Its loudest sample reaches 1, as white noise does.
    return wave.normalise(1);
}

Wave tones(float seconds, const std::vector<Partial>& partials, int rate) {
    Wave wave = Wave::silence(seconds, rate);
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The time is a double, so that the phase stays exact late in a long wave. Levels simply
        // add up, and the sum may pass 1.
        const double t = static_cast<double>(i) / rate;
        for (const Partial& partial : partials) {
            wave.samples[i] +=
                partial.level * static_cast<float>(std::sin(kTwoPi * partial.hertz * t));
        }
    }
    return wave;
}

Wave& shape(Wave& wave, float attack, float hold, float decay) {
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float t = wave.timeAt(i);
        float level = 1;
        if (t < attack) {
            level = t / attack;
        } else if (t > attack + hold) {
            // The fall is exponential: at the end of `decay` the level is e^-4, about 0.018, and
            // it goes on shrinking from there. A decay of 0 cuts straight to silence.
            level = decay > 0 ? std::exp(-(t - attack - hold) / decay * 4) : 0;
        }
        wave.samples[i] *= level;
    }
    return wave;
}

Wave& softenEnds(Wave& wave, float seconds) {
    // Half the wave is the most a fade may take, otherwise the two fades would overlap and dim the
    // middle twice.
    const std::size_t span = std::min(wave.sampleAt(seconds), wave.samples.size() / 2);
    for (std::size_t i = 0; i < span; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(span);
        wave.samples[i] *= level;
        wave.samples[wave.samples.size() - 1 - i] *= level;
    }
    return wave;
}

Wave& smoothTop(Wave& wave, float hertz, bool loops) {
    constexpr float kWarmUp = 0.3f;
    // Two second-order filters with these q values in a row make a fourth-order Butterworth
    // low-pass, flat up to the cut-off.
    for (const float q : {0.54f, 1.31f}) {
        Biquad filter = Biquad::lowPass(hertz, q, wave.rate);
        if (loops) {
            const std::size_t tail = std::min(wave.sampleAt(kWarmUp), wave.samples.size());
            for (std::size_t i = wave.samples.size() - tail; i < wave.samples.size(); ++i) {
                // The output is thrown away: this run over the last 0.3 s just brings the filter
                // to the state it would have on coming round the loop.
                filter(wave.samples[i]);
            }
        }
        filter.apply(wave);
    }
    return wave;
}

Wave seamlessLoop(const Wave& longer, float seconds) {
    const std::size_t length = longer.sampleAt(seconds);
    // `longer` must hold at least `length` samples, or this unsigned difference wraps. From 3 s
    // and a loop of 2.5 s, the last 0.5 s is faded into the first 0.5 s.
    const std::size_t overlap = std::min(longer.samples.size() - length, length);
    Wave loop{longer.rate, {longer.samples.begin(), longer.samples.begin() + length}};
    // An equal-power fade suits noise, which does not add up in phase.
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(overlap);
        const float rising = std::sin(share * std::numbers::pi_v<float> / 2);
        const float falling = std::cos(share * std::numbers::pi_v<float> / 2);
        loop.samples[i] = loop.samples[i] * rising + longer.samples[length + i] * falling;
    }
    return loop;
}

float fitLoop(float hertz, float loop_seconds) {
    // 100.3 Hz in a loop of 2 s makes 200.6 cycles, rounded to 201, which gives 100.5 Hz. At least
    // one cycle is kept, so a very low note does not become 0 Hz.
    return std::max(1.0f, std::round(hertz * loop_seconds)) / loop_seconds;
}

}  // namespace velmora
