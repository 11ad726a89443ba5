/*
 * Pulls the mixer's sound out of an OpenAL loopback device: for each recorded frame the mixer
 * first updates its sources, then as many samples as the elapsed time is worth are rendered onto
 * the end of one growing clip.
 */
#include "platform/desktop/sound/sound_recorder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>

#include "platform/desktop/sound/mixer.h"
#include "platform/scene/timing.h"

namespace velmora {

SoundRecorder::SoundRecorder() {
    // Keeps OpenAL from looking for a sound server, which is not needed and hangs under
    // AddressSanitizer.
    setenv("ALSOFT_DRIVERS", "null", 1);
    recorded.channels = 2;
    const std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT,
                                       ALC_FREQUENCY,
                                       recorded.sample_rate,
                                       0};
    mixer = std::make_unique<Mixer>(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

SoundRecorder::~SoundRecorder() = default;

void SoundRecorder::recordFrame() {
    mixer->update();
    seconds_recorded += timing::realDelta();
    const std::size_t start = recorded.samples.size();
    // Sized from the total time, so rounding never adds up: at a rate of 1000, frames of 1/60 s
    // bring the total to 17, 33, then 50.
    recorded.samples.resize(std::lround(seconds_recorded * recorded.sample_rate) *
                            recorded.channels);
    // OpenAL counts a left and right pair as one, hence the division.
    alcRenderSamplesSOFT(
        mixer->device(), recorded.samples.data() + start,
        static_cast<ALCsizei>(recorded.samples.size() - start) / recorded.channels);
}

}  // namespace velmora
