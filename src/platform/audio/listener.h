#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"

/// The player's ears, which are at the main camera.
namespace velmora::listener {

/// Scales every sound; 1 at the start of a run.
void setVolume(float volume);

/// A playing clip as it reaches the ears.
struct Sound {
    /// The same for as long as this playing lasts.
    std::uint64_t id;
    const AudioClip* clip;
    float time;
    float gain;
    float pitch;
    bool loop;
    /// In the camera's space; shorter than 1 for a sound that surrounds the listener.
    Vec3 direction;
};

/// All that can be heard in this frame, loudest first.
std::vector<Sound> audibleSounds();

}  // namespace velmora::listener
