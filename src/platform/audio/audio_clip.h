#pragma once

#include "platform/assets/asset_library.h"

namespace velmora {

/// A sound as 16-bit samples. It never changes, and is always held by a shared pointer. Only a clip
/// with one channel is heard from a direction.
struct AudioClip : std::enable_shared_from_this<AudioClip> {
    int sample_rate = 44100;
    int channels = 1;
    /// The channels take turns.
    std::vector<std::int16_t> samples;

    /// From a WAV file of 16-bit PCM, mono or stereo. Throws `ContentError`.
    static Asset<AudioClip> load(AssetLibrary& library, std::string_view file);

    /// In seconds.
    float length() const;
    /// The bytes of such a file.
    Bytes encodeWav() const;
};

}  // namespace velmora
