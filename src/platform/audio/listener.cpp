/*
 * Turns the voices of the rostered sources into a list of sounds as heard from the main camera.
 * The list is worked out afresh at each call, and only the master volume is kept between calls.
 */
#include "platform/audio/listener.h"

#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"

namespace velmora::listener {
namespace {

/// A sound nearer than this comes more and more from all sides.
constexpr float kSurroundDistance = 4;

float master_volume = 1;

}  // namespace

void setVolume(float volume) {
    master_volume = clamp01(volume);
}

std::vector<Sound> audibleSounds() {
    const Ref<Camera> camera = Camera::main();
    // Without a camera the ears are at the origin, unturned.
    const Vec3 ears = camera ? camera->object().position() : Vec3(0);
    const Quat to_head = camera ? glm::conjugate(camera->object().rotation()) : kNoRotation;
    std::vector<Sound> sounds;
    for (const AudioSource* source : Roster<AudioSource>::all()) {
        if (!source->isPlaying()) continue;
        const Vec3 offset = source->object().position() - ears;
        const float distance = glm::length(offset);
        const float gain = source->gainAt(distance) * master_volume;
        // The negated test also drops a NaN gain, which would upset the sort.
        if (!(gain > 0)) continue;
        // At full blend, distance 8 gives length 1, distance 2 gives 2 / 4 = 0.5, and distance 0 a
        // zero vector instead of a division by zero.
        const Vec3 direction = to_head * offset / std::max(distance, kSurroundDistance) *
                               clamp01(source->spatial_blend);
        for (const AudioSource::Voice& voice : source->voices()) {
            sounds.push_back({voice.id, voice.clip.get(), voice.time, gain, source->playbackSpeed(),
                              source->loops(voice), direction});
        }
    }
    // Stable, so equally loud sounds keep the order of the roster.
    std::ranges::stable_sort(sounds, std::greater{}, &Sound::gain);
    return sounds;
}

}  // namespace velmora::listener
