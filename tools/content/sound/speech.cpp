/*
 * Speaks text with the Flite library, one call at a time, and resamples the result to the rate of
 * Wave.
 */
#include "content/sound/speech.h"

#include <flite/flite.h>

#include <mutex>

extern "C" cst_voice* register_cmu_us_slt(const char* voxdir);

namespace velmora {
namespace {

/// The voice is not safe to share between threads.
std::mutex voice_lock;

cst_voice& announcer() {
    // Set up on first use and kept until the program ends; flite_init has to come before the voice
    // is registered.
    static cst_voice* const voice = [] {
        flite_init();
        return register_cmu_us_slt(nullptr);
    }();
    return *voice;
}

}  // namespace

Wave speak(const std::string& text) {
    const std::lock_guard hold(voice_lock);
    cst_wave* spoken = flite_text_to_wave(text.c_str(), &announcer());
    const int count = cst_wave_num_samples(spoken);
    const float step = static_cast<float>(cst_wave_sample_rate(spoken)) / Wave::kRate;
    Wave wave =
        Wave::silence(static_cast<float>(count) / static_cast<float>(cst_wave_sample_rate(spoken)));
    // Linear interpolation up to the game's rate.
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // The position in the spoken samples: with a step of 0.5, sample 3 lies at 1.5, halfway
        // between 1 and 2. The clamps below repeat the last sample instead of reading past it.
        const float at = static_cast<float>(i) * step;
        const auto before = std::min(static_cast<int>(at), count - 1);
        const int after = std::min(before + 1, count - 1);
        const float share = at - static_cast<float>(before);
        wave.samples[i] =
            (spoken->samples[before] * (1 - share) + spoken->samples[after] * share) / 32768.0f;
    }
    delete_wave(spoken);
    return wave;
}

}  // namespace velmora
