#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>

#include "platform/audio/listener.h"
#include "platform/desktop/device_cache.h"

namespace velmora {

/// Makes an OpenAL device play what the listener hears. One exists at a time.
class Mixer {
public:
    /// Takes over the open device. Throws if it is null or gives no context.
    Mixer(ALCdevice* opened, const ALCint* attributes);

    ALCdevice* device() const { return output.get(); }
    /// Once a frame.
    void update();

private:
    struct Samples {
        explicit Samples(const AudioClip& clip);
        Samples(const Samples&) = delete;
        Samples& operator=(const Samples&) = delete;
        ~Samples() { alDeleteBuffers(1, &buffer); }

        ALuint buffer = 0;
    };

    struct Channel {
        Channel(const listener::Sound& sound, const Samples& samples);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel() { alDeleteSources(1, &source); }
        void follow(const listener::Sound& sound);

        /// Keeps the samples from being freed while they play.
        Asset<AudioClip> clip;
        ALuint source = 0;
        int silent_frames = 0;
    };

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> output;
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context;
    DeviceCache<AudioClip, Samples> samples;
    std::map<std::uint64_t, Channel> channels;
};

}  // namespace velmora
