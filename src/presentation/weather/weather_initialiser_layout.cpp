/*
 * Describes the weather object as a layout: the initialiser, its three controllers and the child
 * objects they switch. The builder only creates the parts and links their references; turning
 * things on or off for the trip is left to `WeatherInitialiser::Initialize`, which relies on all
 * three controller references being set here.
 */
#include "platform/assets/resources.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/graphics/light.h"
#include "platform/scene/object.h"
#include "presentation/display/bounds_controller.h"
#include "presentation/weather/lighting_controller.h"
#include "presentation/weather/lightning.h"
#include "presentation/weather/particle_controller.h"
#include "presentation/weather/weather_initialiser.h"

namespace velmora {
namespace {

/// Enough to make out the land by a full moon.
constexpr Color kMoonlight = Color::hex(0x5A6C9C);
constexpr float kMoonlightIntensity = 0.35f;
constexpr Color kFlash = Color::hex(0xDCE4FF);
/// Beyond this nothing falls near a camera under a station roof or a bridge.
constexpr float kRoofClearance = 7;
// Much smaller than the roof clearance, so that in the open the precipitation comes close to the
// camera.
constexpr float kCabClearance = 2;

// Leaves the kind of precipitation unset here, as `ParticleController::start` chooses rain or snow
// for both objects.
Ref<Object> addPrecipitation(Object& top, std::string name, float clearance) {
    Object& falling = top.addChild(std::move(name));
    falling.add<Precipitation>().clearance = clearance;
    return falling;
}

const resources::Layout kWeather("Assets/WeatherInitialiser", [](Object& top) {
    auto& weather = top.add<WeatherInitialiser>();

    auto& lights = top.add<LightingController>();
    Object& night = top.addChild("NightLight");
    auto& moon = night.add<Light>();
    moon.kind = Light::Kind::Ambient;
    moon.color = kMoonlight;
    moon.intensity = kMoonlightIntensity;
    lights.nightLight = night;
    Object& thunder = top.addChild("ThunderLight");
    auto& flash = thunder.add<Light>();
    flash.kind = Light::Kind::Sun;
    // No intensity is given, because `Lightning::startFlash` sets it at the start of each flash.
    flash.color = kFlash;
    // `StartThunder` enables it, so other weathers never flash. It must sit on the same object as
    // the light, since `Awake` looks for the `Light` there.
    thunder.add<Lightning>().setEnabled(false);
    lights.thunderLight = thunder;
    weather.lightingController = lights;

    auto& particles = top.add<ParticleController>();
    particles.cameraParticle = addPrecipitation(top, "cameraParticle", kCabClearance);
    particles.worldParticle = addPrecipitation(top, "WorldRain", kRoofClearance);
    weather.particleController = particles;

    weather.boundsController = top.add<BoundsController>();
});

}  // namespace
}  // namespace velmora
