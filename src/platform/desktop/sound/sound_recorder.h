#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"

namespace velmora {

class Mixer;

/// Mixes the game's sound into memory in stepped time, as the speakers would play it. It needs no
/// sound card, and cannot exist beside `Speakers`.
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();

    /// Call it after each frame.
    void recordFrame();
    /// In stereo. `AudioClip::encodeWav` makes a file of it.
    const AudioClip& recording() const { return recorded; }

private:
    std::unique_ptr<Mixer> mixer;
    AudioClip recorded;
    double seconds_recorded = 0;
};

}  // namespace velmora
