/*
 * Builds each sound from sine tones, seeded noise, filters and envelopes, without recordings.
 * Where a loop has steady noise, that noise is rendered kSeamOverlap longer than the loop and cut
 * to length by seamlessLoop; sharp hits are added after that with mixAround, so that their tails
 * wrap round the end instead of being faded at the seam. One-shot sounds start from silence, take
 * their layers at set offsets and finish with softenEnds. Levels here balance the layers within
 * one sound, since the callers bring the finished wave to its own peak. No recipe keeps state
 * between calls.
 */
#include "content/sound/recipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
/// A loop is made this much longer, and the overhang faded into its start.
constexpr float kSeamOverlap = 0.4f;

/// A knock of wheel on rail: a low thump with a short rattle of metal.
Wave knock(float thump_hertz, float ring_hertz, float decay, std::uint64_t seed) {
    // The thump gets three decays of room and the rattle two, though the rattle dies twice as
    // fast. With a decay of 0.22 s, as in rolling, a knock is 0.66 s long, which matters when it
    // is placed near the end of a clip.
    Wave thump = tones(decay * 3, {{thump_hertz, 1}, {thump_hertz * 2.1f, 0.35f}});
    shape(thump, 0.002f, 0, decay);
    Wave rattle = whiteNoise(decay * 2, seed);
    Biquad::bandPass(ring_hertz, 1.5f).apply(rattle);
    shape(rattle, 0.001f, 0, decay * 0.5f);
    return thump.mix(rattle, 1.6f);
}

/// A struck bell or bar: its partials are a frequency's multiples, each dying at its own pace.
Wave bell(float hertz, float seconds, const std::vector<Partial>& ratios) {
    Wave note = Wave::silence(seconds);
    for (const Partial& ratio : ratios) {
        Wave partial = tones(seconds, {{hertz * ratio.hertz, ratio.level}});
        // Higher partials die sooner: in a 1.5 s note, ratio 1 decays over 1.5 / 1.6 = 0.94 s and
        // ratio 5.4 over 1.5 / 4.24 = 0.35 s. The hertz field holds a multiple of the note here,
        // not a pitch.
        shape(partial, 0.004f, 0, seconds / (1 + ratio.hertz * 0.6f));
        note.mix(partial);
    }
    return note;
}

// Takes the wave by value, so that the caller's noise stays as it was and can be filtered again,
// as bridge does with its drum.
Wave filtered(Wave wave, Biquad filter) {
    filter.apply(wave);
    return wave;
}

/// Multiplies by 1 + depth × sin, at a rate that fits the loop.
Wave& tremolo(Wave& wave, float hertz, float depth, float phase = 0) {
    // A depth below 1 keeps the factor above zero, so the wave swells and sinks without changing
    // sign. In a loop, hertz times the loop's length must be a whole number, or the level jumps at
    // the seam: 3 Hz over 2 s gives 6 swells.
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        wave.samples[i] *= 1 + depth * std::sin(kTwoPi * hertz * wave.timeAt(i) + phase);
    }
    return wave;
}

/// Echoes that wrap round the loop, as walls close by give.
Wave& echoesAround(Wave& wave, const std::vector<Partial>& taps) {
    // The taps are taken from a copy, so that no echo is echoed again by the next tap. A Partial
    // serves here as a delay in seconds, in its hertz field, and a level.
    const Wave dry = wave;
    for (const Partial& tap : taps) wave.mixAround(dry, tap.level, tap.hertz);
    return wave;
}

struct RollingBand {
    /// The time from one rail joint to the next at the band's natural speed.
    float joint_period;
    // A whole number of joints, so that their beat runs on across the seam. The two quickest bands
    // take two, which keeps their loops above 2 s.
    int joints_in_loop;
    float rumble_hertz;
    float hiss_hertz;
    float knock_level;
    float thump_hertz;
};

// A row's index is the band number that rolling takes and that the names rolling_0 to rolling_3
// carry, so moving a row changes what a band sounds like.
constexpr std::array<RollingBand, 4> kRollingBands{{
    {2.5f, 1, 260, 1100, 1.0f, 80},
    {4.35f, 1, 170, 700, 0.7f, 70},
    {1.43f, 2, 340, 1700, 0.9f, 90},
    {1.02f, 2, 450, 2400, 0.75f, 100},
}};

}  // namespace

Wave electricHum(const EngineVoice& voice) {
    constexpr float kLoop = 2;
    const float length = kLoop + kSeamOverlap;
    std::vector<Partial> hum;
    for (int k = 1; k <= 6; ++k) {
        // Each harmonic is fitted to the loop by itself. Its level is k to the power of -(1.6 -
        // brightness): the sixth has 0.06 of the first's level at brightness 0 and 0.34 at
        // brightness 1.
        hum.push_back({fitLoop(voice.base_hertz * static_cast<float>(k), kLoop),
                       std::pow(static_cast<float>(k), -(1.6f - voice.brightness))});
    }
    Wave sound = tones(length, hum);
    const float whine = fitLoop(voice.whine_hertz, kLoop);
    sound.mix(tones(length, {{whine, 0.18f + 0.2f * voice.brightness}, {whine * 2, 0.05f}}));
    Wave fan = pinkNoise(length, voice.seed);
    Biquad::lowPass(1400, 0.7f).apply(fan);
    tremolo(fan, fitLoop(3, kLoop), 0.15f);
    sound.mix(fan, 1.2f);
    return seamlessLoop(sound, kLoop);
}

Wave dieselThrob(const EngineVoice& voice) {
    constexpr float kLoop = 2;
    const float firing = fitLoop(voice.base_hertz, kLoop);
    Wave sound = Wave::silence(kLoop);
    // Every firing is a knock that rings in the engine's body; every fourth is a little heavier.
    const Wave stroke = filtered(knock(voice.base_hertz * 2.2f, 420, 0.035f, voice.seed),
                                 Biquad::lowPass(900, 0.8f));
    // The firing rate is already fitted to the loop, so that the strokes fill it evenly: at 25 Hz
    // there are 50 of them, 0.04 s apart. Each lasts 0.105 s, so neighbours overlap and the last
    // ones run on into the loop's start.
    const int strokes = static_cast<int>(std::lround(firing * kLoop));
    for (int n = 0; n < strokes; ++n) {
        // Strokes 1, 2 and 3 weigh 0.8, 0.9 and 0.7, but 5, 6 and 7 weigh 0.9, 0.7 and 0.8: the
        // fours and threes together repeat only after 12 strokes, which keeps the beat from being
        // too regular.
        const float weight = n % 4 == 0 ? 1.0f : 0.7f + 0.1f * static_cast<float>(n % 3);
        sound.mixAround(stroke, weight, static_cast<float>(n) / firing);
    }
    Wave exhaust = pinkNoise(kLoop + kSeamOverlap, voice.seed + 1);
    Biquad::lowPass(500 + 600 * voice.brightness, 0.7f).apply(exhaust);
    // The exhaust swells at the same rate as the strokes come, so that noise and knocks are heard
    // as one engine.
    tremolo(exhaust, firing, 0.6f);
    const float turbo = fitLoop(voice.whine_hertz, kLoop);
    exhaust.mix(tones(kLoop + kSeamOverlap, {{turbo, 0.04f + 0.06f * voice.brightness}}));
    Wave loop = seamlessLoop(exhaust, kLoop);
    // The strokes join after the seam is made, since mixAround has already wrapped them round the
    // loop.
    return loop.scale(1.3f).mix(sound, 0.8f);
}

Wave horn(const EngineVoice& voice) {
    // Long enough for a long blast; letting go of the button ends it sooner.
    constexpr float kLength = 3.6f;
    Wave sound = Wave::silence(kLength);
    // Without notes the wave would stay silent; addEngineSound refuses such a voice before it
    // calls this.
    for (const float note : voice.horn_hertz) {
        std::vector<Partial> reed;
        for (int k = 1; k <= 9; ++k) {
            reed.push_back({note * static_cast<float>(k),
                            std::pow(static_cast<float>(k), -(1.4f - 0.5f * voice.brightness))});
        }
        sound.mix(tones(kLength, reed));
    }
    Biquad::lowPass(3200, 0.7f).apply(sound);
    // Rise, hold and fall add up to 0.05 + 3.1 + 0.3 = 3.45 s, inside the clip's 3.6 s. A longer
    // blast needs both the hold and kLength raised.
    shape(sound, 0.05f, 3.1f, 0.3f);
    return softenEnds(sound, 0.005f);
}

Wave rolling(int band) {
    // A band outside 0 to 3 throws here; a negative one turns into a huge index and throws as
    // well.
    const RollingBand& kind = kRollingBands.at(static_cast<std::size_t>(band));
    const float loop = kind.joint_period * static_cast<float>(kind.joints_in_loop);
    const auto seed = static_cast<std::uint64_t>(100 + band);
    Wave rumble = pinkNoise(loop + kSeamOverlap, seed);
    Biquad::lowPass(kind.rumble_hertz, 0.9f).apply(rumble);
    Wave hiss = whiteNoise(loop + kSeamOverlap, seed + 10);
    Biquad::bandPass(kind.hiss_hertz, 0.8f).apply(hiss);
    rumble.mix(hiss, 0.18f);
    // A rate of 1 / loop makes one cycle per pass, so the level at the end meets the level at the
    // start.
    tremolo(rumble, 1 / loop, 0.12f);
    Wave sound = seamlessLoop(rumble, loop);

    // Each joint is met by the two axles of one bogie, and then by those of the next.
    const float period = kind.joint_period;
    const Wave hit = knock(kind.thump_hertz, 900 + 300 * static_cast<float>(band), 0.22f, seed);
    // In band 0 the knocks fall at 0.05, 0.3, 1.6 and 1.85 s. In band 2 the last one starts at
    // 1.48 + 1.03 = 2.51 s and lasts 0.66 s in a loop of 2.86 s, so its tail has to wrap round to
    // the start.
    for (int joint = 0; joint < kind.joints_in_loop; ++joint) {
        const float start = static_cast<float>(joint) * period + 0.05f;
        for (const float at : {0.0f, 0.1f, 0.62f, 0.72f}) {
            const float weight = at < 0.5f ? 1.0f : 0.8f;
            sound.mixAround(hit, kind.knock_level * weight * 0.9f, start + at * period);
        }
    }
    return sound;
}

Wave brakeSqueal() {
    constexpr float kLoop = 3;
    const float high = fitLoop(2870, kLoop);
    const float higher = fitLoop(3440, kLoop);
    // Both squeals are made exactly one loop long and skip seamlessLoop, so they depend on their
    // fitted pitches to meet their own start.
    Wave first = tones(kLoop, {{high, 0.5f}, {high * 2, 0.12f}});
    tremolo(first, 1 / kLoop, 0.8f);
    Wave second = tones(kLoop, {{higher, 0.4f}, {higher * 2, 0.08f}});
    // Half a cycle apart from the first, so that the two pitches take turns: when one is at 1.8
    // times its level, the other is at 0.2.
    tremolo(second, 1 / kLoop, 0.8f, std::numbers::pi_v<float>);
    Wave grind = whiteNoise(kLoop + kSeamOverlap, 7);
    Biquad::bandPass(2400, 1.2f).apply(grind);
    Wave loop = seamlessLoop(grind, kLoop).scale(0.6f);
    return loop.mix(first).mix(second);
}

Wave pointsClick(int range) {
    // The gaps between knocks: crossing nose and check rail, under each bogie in turn.
    constexpr std::array<std::array<float, 4>, 3> kKnocks{
        {{0.05f, 0.33f, 0.78f, 1.06f}, {0.04f, 0.16f, 0.45f, 0.57f}, {0.03f, 0.09f, 0.24f, 0.30f}}};
    // The figures are start times in seconds. The two knocks of a bogie lie 0.28, 0.12 and 0.06 s
    // apart in ranges 0, 1 and 2. A range outside these throws.
    const auto& knocks = kKnocks.at(static_cast<std::size_t>(range));
    // The half second after the last knock leaves room for the 0.3 s bell; range 2 is 0.30 + 0.5 =
    // 0.8 s long.
    Wave sound = Wave::silence(knocks.back() + 0.5f);
    for (std::size_t i = 0; i < knocks.size(); ++i) {
        Wave hit = knock(95, 1900, 0.07f, 200 + i);
        hit.mix(bell(1350 + 150 * static_cast<float>(range), 0.3f, {{1, 0.3f}, {2.3f, 0.15f}}));
        sound.mix(hit, i % 2 == 0 ? 1.0f : 0.75f, knocks[i]);
    }
    return softenEnds(sound, 0.004f);
}

Wave divergingRoute() {
    constexpr float kLoop = 2;
    const float flange = fitLoop(1650, kLoop);
    Wave squeal = tones(kLoop, {{flange, 0.3f}, {flange * 2.02f, 0.0f}, {flange * 3, 0.06f}});
    tremolo(squeal, fitLoop(1.5f, kLoop), 0.7f);
    Wave creak = pinkNoise(kLoop + kSeamOverlap, 9);
    Biquad::bandPass(520, 1.1f).apply(creak);
    Wave sound = seamlessLoop(creak, kLoop).scale(2.5f).mix(squeal);
    const Wave hit = knock(110, 1300, 0.05f, 10);
    // The second pair follows the first by 1 s, half the loop, so the beat stays even across the
    // seam.
    for (const float at : {0.2f, 0.31f, 1.2f, 1.31f}) sound.mixAround(hit, 0.35f, at);
    return sound;
}

Wave bridge() {
    constexpr float kLoop = 3;
    Wave drum = pinkNoise(kLoop + kSeamOverlap, 11);
    Wave body = filtered(drum, Biquad::bandPass(120, 2));
    body.mix(filtered(drum, Biquad::bandPass(310, 3)), 0.7f);
    body.mix(filtered(drum, Biquad::lowPass(700, 0.7f)), 0.5f);
    Wave sound = seamlessLoop(body, kLoop).scale(3);
    // The girders ring at each joint.
    Wave ring = bell(fitLoop(210, kLoop), 0.9f, {{1, 0.5f}, {2.52f, 0.3f}, {4.19f, 0.15f}});
    ring.mix(knock(75, 800, 0.08f, 12), 1.2f);
    // The ring lasts 0.9 s, so the two of a pair overlap, and the last one, from 1.75 s, ends at
    // 2.65 s, before the loop does.
    for (const float at : {0.1f, 0.25f, 1.6f, 1.75f}) sound.mixAround(ring, 0.45f, at);
    return sound;
}

Wave tunnel() {
    constexpr float kLoop = 3;
    Wave roar = pinkNoise(kLoop + kSeamOverlap, 13);
    Biquad::lowPass(420, 0.8f).apply(roar);
    Wave hiss = whiteNoise(kLoop + kSeamOverlap, 14);
    Biquad::bandPass(1500, 0.9f).apply(hiss);
    roar.mix(hiss, 0.08f);
    Wave sound = seamlessLoop(roar, kLoop).scale(3);
    // The knocks go in before the echoes, so that the walls return them along with the roar.
    const Wave hit = knock(85, 1000, 0.06f, 15);
    for (const float at : {0.05f, 0.15f, 0.95f, 1.05f, 2.05f, 2.15f}) {
        sound.mixAround(hit, 0.4f, at);
    }
    // The walls throw it all back.
    return echoesAround(sound, {{0.043f, 0.5f}, {0.071f, 0.4f}, {0.113f, 0.3f}, {0.19f, 0.2f}});
}

Wave generator() {
    constexpr float kLoop = 1;
    std::vector<Partial> hum;
    for (int k = 1; k <= 8; ++k) {
        // Even harmonics get 0.6 of their 1 / k share, which leaves the second (0.3) weaker than
        // the third (0.33).
        hum.push_back({fitLoop(66 * static_cast<float>(k), kLoop),
                       (k % 2 == 0 ? 0.6f : 1.0f) / static_cast<float>(k)});
    }
    Wave sound = tones(kLoop + kSeamOverlap, hum);
    Wave fan = pinkNoise(kLoop + kSeamOverlap, 16);
    Biquad::lowPass(900, 0.7f).apply(fan);
    sound.mix(fan, 0.8f);
    return seamlessLoop(sound, kLoop);
}

Wave doors() {
    // Slowed to 0.3, this lasts about as long as a sliding door takes: the valve's hiss, the
    // leaves running and their stop.
    Wave sound = Wave::silence(0.36f);
    Wave hiss = whiteNoise(0.12f, 17);
    Biquad::bandPass(5200, 1).apply(hiss);
    shape(hiss, 0.004f, 0.03f, 0.06f);
    sound.mix(hiss, 0.9f);
    Wave slide = pinkNoise(0.24f, 18);
    Biquad::bandPass(1300, 1.3f).apply(slide);
    shape(slide, 0.04f, 0.14f, 0.05f);
    sound.mix(slide, 2.2f, 0.05f);
    // The stop falls at 0.28 s, as the slide runs out at 0.05 + 0.24 = 0.29 s, and its 0.06 s
    // still fit into the clip. At a speed of 0.3 the whole takes 1.2 s.
    sound.mix(knock(300, 2600, 0.02f, 19), 0.8f, 0.28f);
    return softenEnds(sound, 0.003f);
}

Wave pantographMotor() {
    constexpr float kLength = 3.8f;
    Wave sound = Wave::silence(kLength);
    double phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float t = sound.timeAt(i);
        const float hertz = 170 + 70 * std::min(t / 3.0f, 1.0f);
        // The phase is summed sample by sample because the pitch climbs from 170 to 240 Hz over
        // the first 3 s; a sine of hertz times t would run ahead of that pitch. Keeping the
        // fraction alone preserves precision, and the overtones stay smooth where it wraps because
        // they are whole multiples.
        phase += hertz / sound.rate;
        const float angle = kTwoPi * static_cast<float>(std::fmod(phase, 1.0));
        sound.samples[i] =
            0.5f * std::sin(angle) + 0.2f * std::sin(2 * angle) + 0.1f * std::sin(3 * angle);
    }
    Wave air = whiteNoise(kLength, 20);
    Biquad::bandPass(2600, 0.8f).apply(air);
    sound.mix(air, 0.3f);
    shape(sound, 0.15f, 3.1f, 0.3f);
    // Added after the envelope, so that the closing knock keeps its level while the motor fades.
    sound.mix(knock(140, 1800, 0.06f, 21), 0.8f, 3.45f);
    return softenEnds(sound, 0.005f);
}

Wave pantographSpark() {
    Wave sound = Wave::silence(0.5f);
    Noise dice(22);
    for (int crack = 0; crack < 14; ++crack) {
        // Each crack has a seed of its own, so that the fourteen are not copies of one noise.
        Wave snap = whiteNoise(0.012f, 23 + static_cast<std::uint64_t>(crack));
        Biquad::highPass(2500, 0.7f).apply(snap);
        shape(snap, 0.0005f, 0, 0.01f);
        sound.mix(snap, 0.4f + 0.6f * dice.uniform(), 0.3f * dice.uniform());
    }
    Wave buzz = tones(0.4f, {{100, 0.2f}, {300, 0.1f}});
    shape(buzz, 0.002f, 0.05f, 0.2f);
    return softenEnds(sound.mix(buzz), 0.003f);
}

Wave wipers() {
    constexpr float kLoop = 0.84f;
    Wave sound = Wave::silence(kLoop);
    // The sweeps start 0.42 s apart, half the loop, so there and back take equally long. Played at
    // 0.6, a pass of 0.84 s lasts 1.4 s.
    for (const float start : {0.02f, 0.44f}) {
        Wave swish = whiteNoise(0.36f, 24);
        Biquad::bandPass(2100, 1.1f).apply(swish);
        for (std::size_t i = 0; i < swish.samples.size(); ++i) {
            // Half a sine over the sweep's 0.36 s: silent at both ends and loudest at 0.18 s. The
            // second sweep ends at 0.8 s, inside the loop, so a plain mix will do.
            swish.samples[i] *= std::sin(std::numbers::pi_v<float> * swish.timeAt(i) / 0.36f);
        }
        sound.mix(swish, 1, start);
    }
    const Wave stop = knock(240, 1600, 0.025f, 25);
    // The second stop lasts 0.075 s from 0.82 s, past the loop's end at 0.84 s, so it has to wrap.
    for (const float at : {0.4f, 0.82f}) sound.mixAround(stop, 0.5f, at);
    return sound;
}

Wave rain() {
    constexpr float kLoop = 4;
    Wave wash = pinkNoise(kLoop + kSeamOverlap, 26);
    Biquad::highPass(350, 0.7f).apply(wash);
    Biquad::lowPass(7000, 0.7f).apply(wash);
    Wave sound = seamlessLoop(wash, kLoop).scale(2);
    Noise dice(27);
    for (int drop = 0; drop < 500; ++drop) {
        // Sixteen noises serve all 500 drops; the band, level and moment drawn for each drop set
        // the repeats apart.
        Wave tick = whiteNoise(0.006f, 28 + static_cast<std::uint64_t>(drop % 16));
        Biquad::bandPass(2500 + 3000 * dice.uniform(), 2).apply(tick);
        shape(tick, 0.0003f, 0, 0.005f);
        // A drop may land right at the end of the loop, and its tail then sounds at the start.
        sound.mixAround(tick, 0.3f + 0.7f * dice.uniform(), kLoop * dice.uniform());
    }
    return sound;
}

Wave thunder(int strike) {
    const float length = 6.5f + static_cast<float>(strike);
    // A strike uses seeds from this one up to 10 above it. The step of 17 therefore keeps the
    // strikes from sharing noise.
    const auto seed = static_cast<std::uint64_t>(300 + strike * 17);
    Wave sound = Wave::silence(length);
    Noise dice(seed);
    // Near strikes begin with a crack; all roll on as bursts from ever farther away.
    if (strike == 0) {
        Wave crack = whiteNoise(0.4f, seed + 1);
        Biquad::lowPass(3500, 0.7f).apply(crack);
        shape(crack, 0.003f, 0.02f, 0.3f);
        sound.mix(crack, 0.9f, 0.05f);
    }
    for (int burst = 0; burst < 9; ++burst) {
        // The product of two draws leans towards small values, so the bursts crowd near the start
        // and thin out later.
        const float at = 0.1f + length * 0.6f * dice.uniform() * dice.uniform();
        const float span = 0.8f + 1.8f * dice.uniform();
        Wave roll = pinkNoise(span * 2, seed + 2 + static_cast<std::uint64_t>(burst));
        Biquad::lowPass(160 + 220 * dice.uniform(), 0.8f).apply(roll);
        shape(roll, 0.05f + 0.2f * dice.uniform(), span * 0.3f, span);
        // The later a burst starts, the quieter it is: halfway through the clip, 1 - at / length
        // leaves it half its level.
        sound.mix(roll, (1 - at / length) * (0.6f + 0.4f * dice.uniform()) * 4, at);
    }
    return softenEnds(sound, 0.01f);
}

Wave unlockChime() {
    Wave sound = Wave::silence(1.9f);
    constexpr std::array kNotes{1046.5f, 1318.5f, 1568.0f, 2093.0f};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        // The last note starts at 0.33 s and lasts 1.5 s, so it ends at 1.83 s, inside the clip's
        // 1.9 s.
        sound.mix(bell(kNotes[i], 1.5f, {{1, 0.6f}, {2.76f, 0.15f}, {5.4f, 0.05f}}), 1,
                  0.11f * static_cast<float>(i));
    }
    return softenEnds(sound, 0.004f);
}

Wave stationChime() {
    // An announcement's words wait for this whole clip, so a longer one delays them by as much.
    Wave sound = Wave::silence(2.4f);
    constexpr std::array kNotes{784.0f, 659.3f, 523.3f};
    for (std::size_t i = 0; i < kNotes.size(); ++i) {
        sound.mix(bell(kNotes[i], 1.5f, {{1, 0.7f}, {3.0f, 0.1f}, {4.0f, 0.08f}}), 1,
                  0.42f * static_cast<float>(i));
    }
    return softenEnds(sound, 0.004f);
}

}  // namespace velmora
