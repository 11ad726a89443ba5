/*
 * Keeps a list of voices that Update moves forward in real time and drops once they reach their
 * clip's length. play and playOneShot both start a voice through begin, the one place that adds to
 * the list. Nothing is sent to a device here: the voices and gainAt only describe what should be
 * heard.
 */
#include "platform/audio/audio_source.h"

#include "platform/assets/component_type.h"
#include "platform/scene/timing.h"

namespace velmora {

VELMORA_COMPONENT(AudioSource);

void AudioSource::playAt(Asset<AudioClip> sound, Vec3 position) {
    constexpr float kCarriesTo = 500;
    Object& speaker = Object::create("One shot");
    speaker.setPosition(position);
    AudioSource& source = speaker.add<AudioSource>();
    source.max_distance = kCarriesTo;
    // Update destroys the object once no voice is left, which also covers a sound that begin
    // turned down.
    source.transient = true;
    source.playOneShot(std::move(sound));
}

void AudioSource::play() {
    std::erase_if(playing, [](const Voice& voice) { return !voice.one_shot; });
    begin(clip, false);
}

void AudioSource::playOneShot(Asset<AudioClip> sound) {
    begin(std::move(sound), true);
}

void AudioSource::begin(Asset<AudioClip> sound, bool one_shot) {
    static std::uint64_t voices_begun = 0;
    if (!sound || !enabled() || !object().activeInHierarchy()) return;
    playing.push_back({++voices_begun, std::move(sound), one_shot});
}

float AudioSource::playbackSpeed() const {
    constexpr float kSlowest = 0.01f;
    constexpr float kFastest = 8;
    // A pitch of zero or less still moves forward, so a voice that does not loop reaches its end.
    return std::clamp(pitch, kSlowest, kFastest);
}

float AudioSource::gainAt(float distance) const {
    // inverseLerp gives 0 when both distances are equal, so the range is tested first.
    const float lost =
        distance >= max_distance ? 1 : inverseLerp(min_distance, max_distance, distance);
    // With half the volume lost to distance, a blend of 1 leaves 0.5 and a blend of 0.5 leaves
    // 0.75.
    return clamp01(volume) * (1 - lost * clamp01(spatial_blend));
}

void AudioSource::OnEnable() {
    Rostered::OnEnable();
    if (play_on_enable) play();
}

void AudioSource::OnDisable() {
    Rostered::OnDisable();
    stop();
}

void AudioSource::Update() {
    for (Voice& voice : playing) {
        voice.time += timing::realDelta() * playbackSpeed();
        // Wrapping must come before the erase below, which would end the loop. The overshoot is
        // kept: 2.1 s into a 2 s clip becomes 0.1.
        if (loops(voice)) voice.time = std::fmod(voice.time, voice.clip->length());
    }
    std::erase_if(playing, [](const Voice& voice) { return voice.time >= voice.clip->length(); });
    if (transient && !isPlaying()) destroy(object());
}

}  // namespace velmora
