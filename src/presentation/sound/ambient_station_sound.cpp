#include "presentation/sound/ambient_station_sound.h"

#include <array>

#include "platform/assets/component_type.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "presentation/sound/sound_data.h"

namespace velmora {
namespace {

constexpr float kFirstAnnouncement = 5;
constexpr float kLook = 1;
constexpr float kPause = 5;

constexpr int kRain = 2;
constexpr int kThunderstorm = 3;
constexpr float kRainVolume = 0.55f;
constexpr float kRainEasing = 1.5f;
constexpr std::array kThunderClips{"sounds/thunder_0.wav", "sounds/thunder_1.wav",
                                   "sounds/thunder_2.wav"};

bool inTunnel(Vec3 point) {
    return std::ranges::any_of(
        SoundObjectData::registered(), [&](const Ref<SoundObjectData>& zone) {
            return zone && zone->soundType == Sound_Type::Tunnel && zone->contains(point);
        });
}

}  // namespace

VELMORA_COMPONENT(AmbientStationSound);

Routine AmbientStationSound::Sound() {
    co_await seconds(kFirstAnnouncement);
    for (;;) {
        if (!anouncement.empty() && anouncement[0]) anouncement[0]->play();
        while (!anouncement.empty() && anouncement[0] && anouncement[0]->isPlaying()) {
            co_await seconds(kLook);
        }
        co_await seconds(kPause);
    }
}

void AmbientSound::forWeather(int weather) {
    if (weather != kRain && weather != kThunderstorm) return;
    Object& holder = Object::create("AmbientSound");
    AmbientSound& ambient = holder.add<AmbientSound>();
    AudioSource& rain = holder.add<AudioSource>();
    rain.clip = resources::library().load<AudioClip>("sounds/rain.wav");
    rain.loop = true;
    rain.play_on_enable = true;
    rain.spatial_blend = 0;
    rain.volume = kRainVolume;
    rain.play();
    ambient.AmbientSounds.emplace_back(rain);
}

void AmbientSound::playThunder() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const auto pick =
        static_cast<std::size_t>(random::range(0, static_cast<int>(kThunderClips.size())));
    AudioSource::playAt(resources::library().load<AudioClip>(kThunderClips.at(pick)),
                        camera->object().position());
}

void AmbientSound::Update() {
    const Ref<Camera> camera = Camera::main();
    const bool sheltered = camera && inTunnel(camera->object().position());
    for (const Ref<AudioSource>& sound : AmbientSounds) {
        if (!sound) continue;
        // Eased, so that a tunnel's mouth does not cut the rain off with a click.
        sound->volume = moveTowards(sound->volume, sheltered ? 0 : kRainVolume,
                                    timing::realDelta() * kRainEasing);
    }
}

}  // namespace velmora
