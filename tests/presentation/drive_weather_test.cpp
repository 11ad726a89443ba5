/*
 * Opens a night drive for each kind of weather and checks the mood and clouds of the sky, the
 * particles around the camera, and the thunder and night lights. The weather and the hour go into
 * the trip before the drive opens, since the scene is checked as the opening left it. The table at
 * the end supplies one row of expectations per run, and each run finishes by comparing the sky's
 * time with the trip's clock.
 */
#include "core/trip/game_data.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/scene/object.h"
#include "platform/sky/sky.h"
#include "presentation/display/time_data.h"
#include "presentation/weather/lighting_controller.h"
#include "presentation/weather/particle_controller.h"
#include "presentation/weather/weather_initialiser.h"
#include "support/started_drive.h"

namespace velmora {
namespace {

// One row of the table: the weather put into the trip, then what it must lead to. falling stands
// for active camera particles, thunder for an active thunder light.
struct Expected {
    Weather weather;
    SkyMood mood;
    Sky::Clouds clouds;
    bool falling;
    bool thunder;
};

class DriveWeather : public test::DriveTest, public testing::WithParamInterface<Expected> {};

TEST_P(DriveWeather, TheTripsWeatherSetsTheSkyAndWhatFalls) {
    const Expected& expected = GetParam();
    planTrip();
    trip().weather = static_cast<int>(expected.weather);
    // Late enough for the night light to be expected in every row. It is also the clock's starting
    // value, which the end of the test expects to have grown.
    trip().start_time = 23.5f;
    openDrive();
    boardPassengers();
    runSeconds(1);

    const Ref<Sky> sky = Sky::current();
    ASSERT_TRUE(sky);
    EXPECT_EQ(sky->mood, expected.mood);
    EXPECT_EQ(sky->clouds, expected.clouds);
    const WeatherInitialiser& weather = *Game::hub().weatherInitialiser;
    const ParticleController& particles = *weather.particleController;
    EXPECT_EQ(particles.cameraParticle->activeInHierarchy(), expected.falling);
    // The world particles stay off in every row, even when rain or snow falls around the camera.
    EXPECT_FALSE(particles.worldParticle->activeInHierarchy());
    if (expected.falling) {
        // The kind matters just when something falls. Snow has its own, while Rain and
        // Thunderstorm share Kind::Rain.
        EXPECT_EQ(particles.cameraParticle->component<Precipitation>()->kind,
                  expected.weather == Weather::Snow ? Precipitation::Kind::Snow
                                                    : Precipitation::Kind::Rain);
    }
    EXPECT_EQ(weather.lightingController->thunderLight->activeInHierarchy(), expected.thunder);
    EXPECT_TRUE(weather.lightingController->nightLight->activeInHierarchy()) << "by night";

    // The sky keeps the trip clock's hour.
    const float hour = trip().start_time;
    runSeconds(40);
    EXPECT_GT(trip().start_time, hour);
    EXPECT_FLOAT_EQ(sky->time_of_day, trip().start_time);
}

INSTANTIATE_TEST_SUITE_P(
    EachWeather, DriveWeather,
    testing::Values(
        Expected{Weather::Clear, SkyMood::Fair, Sky::Clouds::Moving, false, false},
        Expected{Weather::Overcast, SkyMood::Overcast, Sky::Clouds::Still, false, false},
        Expected{Weather::Rain, SkyMood::Rain, Sky::Clouds::Moving, true, false},
        Expected{Weather::Thunderstorm, SkyMood::Storm, Sky::Clouds::Moving, true, true},
        Expected{Weather::Fog, SkyMood::Fog, Sky::Clouds::Moving, false, false},
        Expected{Weather::Snow, SkyMood::Snow, Sky::Clouds::Moving, true, false}));

}  // namespace
}  // namespace velmora
