/*
 * Gives wet weather its sound: forWeather builds an object with a rain loop and, in a
 * thunderstorm, ties playThunder to the lightning's flashes. Update then fades the rain out and in
 * as the camera enters and leaves tunnels.
 */
#include "presentation/sound/weather_sound.h"

#include <array>

#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/graphics/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/timing.h"
#include "presentation/sound/sound_data.h"
#include "presentation/weather/lightning.h"
#include "presentation/weather/weather_initialiser.h"

namespace velmora {
namespace {

constexpr float kRainVolume = 0.55f;
// Volume a second: the full 0.55 takes about 0.37 s to fade either way.
constexpr float kRainEasing = 1.5f;
constexpr std::array kThunderClips{"sounds/thunder_0.wav", "sounds/thunder_1.wav",
                                   "sounds/thunder_2.wav"};

// Bridges are in the same list, so the type is tested before the box.
bool inTunnel(Vec3 point) {
    return std::ranges::any_of(
        SoundObjectData::registered(), [&](const Ref<SoundObjectData>& zone) {
            return zone && zone->soundType == Sound_Type::Tunnel && zone->contains(point);
        });
}

}  // namespace

// Weathers other than rain and thunderstorm create no object at all, so Update can rely on the
// rain source being set.
void WeatherSound::forWeather(int weather) {
    const bool storm = weather == static_cast<int>(Weather::Thunderstorm);
    if (weather != static_cast<int>(Weather::Rain) && !storm) return;
    Object& holder = Object::create("WeatherSound");
    WeatherSound& sound = holder.add<WeatherSound>();
    sound.rain = holder.add<AudioSource>();
    sound.rain->clip = resources::library().load<AudioClip>("sounds/rain.wav");
    sound.rain->loop = true;
    sound.rain->play_on_enable = true;
    sound.rain->spatial_blend = 0;
    sound.rain->volume = kRainVolume;
    sound.rain->play();
    if (storm) Lightning::flashStarted.add(&sound, [] { playThunder(); });
}

// Takes no state from the instance, so it works from the flash event alone; without a camera the
// clap is dropped.
void WeatherSound::playThunder() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const auto pick =
        static_cast<std::size_t>(random::range(0, static_cast<int>(kThunderClips.size())));
    AudioSource::playAt(resources::library().load<AudioClip>(kThunderClips.at(pick)),
                        camera->object().position());
}

void WeatherSound::Update() {
    const Ref<Camera> camera = Camera::main();
    // With no camera the rain counts as unsheltered and keeps its full level.
    const bool sheltered = camera && inTunnel(camera->object().position());
    // Eased, so that a tunnel's mouth does not cut the rain off with a click.
    rain->volume =
        moveTowards(rain->volume, sheltered ? 0 : kRainVolume, timing::realDelta() * kRainEasing);
}

}  // namespace velmora
