/*
 * Applies the trip's start time and weather to the sky, the lights and the particles, then keeps
 * the hour current through the clock's `stepped` event. The weather is set once, at the start.
 * Without a current sky, `timeInit` and `weatherInit` do nothing, so neither rain nor thunder
 * starts.
 */
#include "presentation/weather/weather_initialiser.h"

#include "core/trip/game_data.h"
#include "driving/game.h"
#include "platform/sky/sky.h"
#include "presentation/display/bounds_controller.h"
#include "presentation/display/time_data.h"
#include "presentation/weather/lighting_controller.h"
#include "presentation/weather/particle_controller.h"

namespace velmora {
namespace {

/// From here on the moonlight is worth having.
constexpr float kNightDarkness = 0.5f;

}  // namespace

void WeatherInitialiser::Initialize() {
    skyController = Sky::current();
    // Both controllers are reset before the weather is applied, because their `Initialize` would
    // switch off what `weatherInit` or `timeInit` turned on.
    lightingController->Initialize();
    particleController->Initialize();
    // Called directly once, so that the hour is right before the clock's first step.
    timeInit(Game::trip().start_time);
    weatherInit(Game::trip().weather);
    Game::gameTimeData->stepped.add(this, &WeatherInitialiser::timeInit);
    // Runs after `weatherInit`, so that a zone raised from here on finds the particles already
    // subscribed.
    boundsController->Initialize();
}

void WeatherInitialiser::timeInit(float t) {
    if (!skyController) return;
    skyController->time_of_day = t;
    // Darkness is read after the hour is set; a value of exactly 0.5 still counts as day.
    lightingController->TurnOnNightLights(skyController->ambience().darkness > kNightDarkness);
}

void WeatherInitialiser::weatherInit(int w) {
    if (!skyController) return;
    Sky& sky = *skyController;
    // Defaults for every weather; the cases below change only what differs, and an unknown number
    // keeps this fair sky.
    sky.clouds = Sky::Clouds::Moving;
    sky.mood = SkyMood::Fair;
    switch (static_cast<Weather>(w)) {
        case Weather::Overcast:
            sky.clouds = Sky::Clouds::Still;
            sky.mood = SkyMood::Overcast;
            break;
        case Weather::Rain:
            sky.mood = SkyMood::Rain;
            particleController->InitializeRain();
            break;
        case Weather::Thunderstorm:
            sky.mood = SkyMood::Storm;
            particleController->InitializeRain();
            lightingController->StartThunder();
            break;
        case Weather::Fog: sky.mood = SkyMood::Fog; break;
        case Weather::Snow:
            sky.mood = SkyMood::Snow;
            particleController->InitializeSnow();
            break;
        case Weather::Clear:
        default: break;
    }
}

}  // namespace velmora
