#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// Plays a clip from its object, in real time whatever the time scale. It keeps that time itself,
/// so it behaves the same with no sound device. Disabling it stops it.
class AudioSource : public Rostered<AudioSource> {
public:
    /// One playing of a clip.
    struct Voice {
        std::uint64_t id;
        Asset<AudioClip> clip;
        bool one_shot;
        float time = 0;
    };

    Asset<AudioClip> clip;
    /// Heard as from 0 to 1.
    float volume = 1;
    /// The speed of playing.
    float pitch = 1;
    bool loop = false;
    bool play_on_enable = false;
    /// From 0, the same everywhere, to 1, heard from its place.
    float spatial_blend = 1;
    /// The volume falls in a straight line from full at the one to nothing at the other.
    float min_distance = 1;
    float max_distance = 100;

    VELMORA_FIELDS(AudioSource, clip, volume, pitch, loop, play_on_enable, spatial_blend,
                   min_distance, max_distance);

    /// Plays a clip once at a place, from an object that then removes itself.
    static void playAt(Asset<AudioClip> sound, Vec3 position);

    /// From the start, also when it is playing. Does nothing without a clip or while not active.
    void play();
    /// Plays a clip once, over whatever else this source plays.
    void playOneShot(Asset<AudioClip> sound);
    void stop() { playing.clear(); }
    bool isPlaying() const { return !playing.empty(); }

    const std::vector<Voice>& voices() const { return playing; }
    bool loops(const Voice& voice) const { return loop && !voice.one_shot; }
    /// The pitch, held to what can be played.
    float playbackSpeed() const;
    /// The volume that is left at that distance.
    float gainAt(float distance) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void begin(Asset<AudioClip> sound, bool one_shot);

    std::vector<Voice> playing;
    bool transient = false;
};

}  // namespace velmora
