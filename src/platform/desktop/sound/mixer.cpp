#include "platform/desktop/sound/mixer.h"

#include <ranges>
#include <stdexcept>

#include "platform/scene/timing.h"

namespace velmora {
namespace {

constexpr std::size_t kMostSounds = 48;
/// A sound that has ended is muted for a moment before it is cut, which spares a click.
constexpr int kFadeFrames = 6;
/// A sound younger than this is played from its very start.
constexpr float kFreshSeconds = timing::kLongestFrame;

void closeContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

Mixer::Samples::Samples(const AudioClip& clip) {
    alGenBuffers(1, &buffer);
    alBufferData(buffer, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 clip.samples.data(), static_cast<ALsizei>(std::span(clip.samples).size_bytes()),
                 clip.sample_rate);
}

Mixer::Channel::Channel(const listener::Sound& sound, const Samples& samples)
    : clip(sound.clip->shared_from_this()) {
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(samples.buffer));
    if (sound.time > kFreshSeconds) alSourcef(source, AL_SEC_OFFSET, sound.time);
    follow(sound);
    alSourcePlay(source);
}

void Mixer::Channel::follow(const listener::Sound& sound) {
    silent_frames = 0;
    alSourcef(source, AL_GAIN, sound.gain);
    alSourcef(source, AL_PITCH, sound.pitch);
    alSourcei(source, AL_LOOPING, sound.loop);
    // Only left and right are told apart, so a sound is as loud behind the listener as in front.
    const float side = sound.direction.x * 0.6f;
    alSource3f(source, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
}

Mixer::Mixer(ALCdevice* opened, const ALCint* attributes)
    : output(opened, alcCloseDevice),
      context(opened ? alcCreateContext(opened, attributes) : nullptr, closeContext) {
    if (!context || !alcMakeContextCurrent(context.get())) {
        throw std::runtime_error("No sound device could be opened");
    }
    // The gains come with the distance already in them.
    alDistanceModel(AL_NONE);
}

void Mixer::update() {
    for (auto& [id, channel] : channels) ++channel.silent_frames;
    const std::vector<listener::Sound> sounds = listener::audibleSounds();
    for (const listener::Sound& sound : sounds | std::views::take(kMostSounds)) {
        const Samples* clip = samples.of(*sound.clip);
        if (clip) channels.try_emplace(sound.id, sound, *clip).first->second.follow(sound);
    }
    for (const auto& [id, channel] : channels) {
        if (channel.silent_frames == 1) alSourcef(channel.source, AL_GAIN, 0);
    }
    std::erase_if(channels,
                  [](const auto& entry) { return entry.second.silent_frames > kFadeFrames; });
    samples.sweep();
}

}  // namespace velmora
