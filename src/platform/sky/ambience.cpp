/*
 * Works out the light, colours and air of a moment from the hour and the weather. `fairDayAt`
 * blends two neighbouring rows of a table of hours and places the sun and the moon. For any mood
 * but `Fair`, `drawVeil` then reworks that result, and so it needs the fair day's values filled in
 * first. Nothing is kept between calls.
 */
#include "platform/sky/ambience.h"

#include <array>
#include <numbers>

namespace velmora {
namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSunrise = 5.6f;
constexpr float kSunset = 19.9f;
/// The direct light passes between moon and sun this long before sunrise and after sunset.
constexpr float kTwilightHours = 0.6f;
// In degrees, as are the other elevations. The sun reaches it midway between sunrise and sunset,
// at 12.75 hours.
constexpr float kNoonElevation = 54;
constexpr float kMoonElevation = 32;
/// Light from any lower would leave level ground dark and stretch shadows without end.
constexpr float kLowestLightElevation = 17;

/// The colours of a fair day at one hour, as 0xRRGGBB.
struct Palette {
    // Rows ascend from 0 to 24, and the first and last are alike, so that midnight shows no jump.
    float hour;
    std::uint32_t zenith, horizon, glow, direct, sky_light, ground_light, cloud_lit, cloud_shade;
    float darkness;
};

// clang-format off
constexpr std::array<Palette, 13> kDay{{
    // hour  zenith    horizon   glow      direct    sky light ground    cloud lit, shade    dark
    {0.0f,  0x08143A, 0x22386C, 0x000000, 0x1E2A48, 0x364874, 0x24304E, 0x3A4C78, 0x1A2648, 1.0f},
    {4.0f,  0x08143A, 0x22386C, 0x000000, 0x1E2A48, 0x364874, 0x24304E, 0x3A4C78, 0x1A2648, 1.0f},
    {5.0f,  0x1A2C5C, 0x5C6088, 0x683410, 0x000000, 0x545C80, 0x34364C, 0x94748A, 0x3C4268, 0.9f},
    {5.8f,  0x4470B0, 0xC8B0B0, 0x684008, 0x905428, 0x8488A4, 0x585460, 0xFFC8A4, 0x9088A8, 0.45f},
    {7.0f,  0x4684D0, 0xD0DAE2, 0x382004, 0x9C8058, 0x98A2B8, 0x747270, 0xFFF4E4, 0xB4BCD4, 0.0f},
    {9.5f,  0x3C82D8, 0xC4DCF0, 0x141004, 0x786C54, 0x8E9AB0, 0x747470, 0xFFFFFF, 0xB8C8E0, 0.0f},
    {15.5f, 0x3C82D8, 0xC4DCF0, 0x141004, 0x786C54, 0x8E9AB0, 0x747470, 0xFFFFFF, 0xB8C8E0, 0.0f},
    {18.0f, 0x447CC4, 0xD8D4CC, 0x402404, 0xAC8450, 0x949CB4, 0x746C68, 0xFFF0D8, 0xB0B0C8, 0.0f},
    {19.3f, 0x3C5C9C, 0xD4A498, 0x784408, 0xB86428, 0x807C9C, 0x584C58, 0xFFB888, 0x887498, 0.4f},
    {19.9f, 0x2C4080, 0x9C7888, 0x904008, 0x58240C, 0x68688C, 0x443C50, 0xF08C74, 0x5C507C, 0.75f},
    {20.5f, 0x142250, 0x444C78, 0x582410, 0x000000, 0x485074, 0x2C2E44, 0x74587C, 0x2C3258, 1.0f},
    {21.5f, 0x08143A, 0x22386C, 0x000000, 0x1E2A48, 0x364874, 0x24304E, 0x3A4C78, 0x1A2648, 1.0f},
    {24.0f, 0x08143A, 0x22386C, 0x000000, 0x1E2A48, 0x364874, 0x24304E, 0x3A4C78, 0x1A2648, 1.0f},
}};

/// How a weather differs from a fair day. Its colours are those of noon.
struct Veil {
    // `drawVeil` dims these by the hour, so one row serves day and night.
    std::uint32_t horizon, cloud_lit, cloud_shade, sky_light;
    float direct_share, haze_density, hill_contrast, darkness, snow_cover;
};

/// In the order of `SkyMood`, from Overcast on.
constexpr std::array<Veil, 5> kVeils{{
    // horizon cloud lit, shade    sky light direct haze     hills  dark   snow
    {0xC4CAD0, 0xD8DCE0, 0x8E98A6, 0xB8BCC4, 0.22f, 0.0042f, 0.75f, 0.0f,  0},
    {0x98A2AC, 0xA4ACB6, 0x626C7A, 0xA0A8B4, 0.12f, 0.0080f, 0.40f, 0.25f, 0},
    {0x646E7C, 0x707888, 0x282E3C, 0x747C90, 0.10f, 0.0085f, 0.45f, 0.55f, 0},
    {0xC8CCCE, 0xCED2D4, 0xC6CACE, 0xC0C4C8, 0.10f, 0.0300f, 0.0f,  0.3f,  0},
    {0xD4DAE2, 0xDCE0E8, 0xAAB4C4, 0xC4C8D4, 0.20f, 0.0085f, 0.30f, 0.1f,  1},
}};
// clang-format on

constexpr float kFairHazeDensity = 0.0030f;

Vec3 rgb(std::uint32_t hex) {
    return Color::hex(hex).rgb();
}

/// The bearing runs from the z axis towards x.
Vec3 directionAt(float bearing, float elevation) {
    return fromEuler({-elevation, bearing, 0}) * kForward;
}

void placeSunAndMoon(Ambience& ambience, float hour) {
    constexpr float kEast = 80;
    constexpr float kBearingsCrossed = 200;
    // Runs from 0 at sunrise to 1 at sunset, and beyond both at night, where the sine turns
    // negative and takes the sun below the horizon. At 12.75 it is 0.5: bearing 180, elevation 54.
    const float day_share = (hour - kSunrise) / (kSunset - kSunrise);
    const float sun_bearing = kEast + kBearingsCrossed * day_share;
    const float sun_elevation = kNoonElevation * std::sin(std::numbers::pi_v<float> * day_share);
    ambience.sun_direction = directionAt(sun_bearing, sun_elevation);

    // Counted from -12 to 12, so the moon passes midnight without a jump. Hour 22 gives -2, a turn
    // of -30 degrees and an elevation of about 27.7.
    const float from_midnight = std::remainder(hour, kHoursPerDay);
    const float moon_turn = from_midnight * 360 / kHoursPerDay;
    ambience.moon_direction =
        directionAt(moon_turn, kMoonElevation * std::cos(glm::radians(moon_turn)));

    // The light changes over at 5.0 and 20.5, the two hours at which the table's direct light is
    // black, so its leap from one direction to the other cannot be seen. Moving the sunrise, the
    // sunset or the twilight means moving those rows too.
    const bool sunlit = hour > kSunrise - kTwilightHours && hour < kSunset + kTwilightHours;
    ambience.light_direction =
        sunlit ? directionAt(sun_bearing, std::max(sun_elevation, kLowestLightElevation))
               : directionAt(moon_turn, kMoonElevation);
}

Ambience fairDayAt(float hour) {
    // The search leaves out the first and last rows, so there is a row before the one found and it
    // is never the end. Hour 8.25 falls between the rows 7 and 9.5, with `t` at 0.5.
    const auto later =
        std::ranges::upper_bound(kDay.begin() + 1, kDay.end() - 1, hour, {}, &Palette::hour);
    const Palette& earlier = *(later - 1);
    const float t = inverseLerp(earlier.hour, later->hour, hour);
    const auto blend = [&](std::uint32_t Palette::*color) {
        return lerp(rgb(earlier.*color), rgb((*later).*color), t);
    };
    Ambience ambience{.direct_light = blend(&Palette::direct),
                      .sky_light = blend(&Palette::sky_light),
                      .ground_light = blend(&Palette::ground_light),
                      .darkness = lerp(earlier.darkness, later->darkness, t),
                      .zenith = blend(&Palette::zenith),
                      .horizon = blend(&Palette::horizon),
                      .glow = blend(&Palette::glow),
                      .haze_density = kFairHazeDensity,
                      .cloud_lit = blend(&Palette::cloud_lit),
                      .cloud_shade = blend(&Palette::cloud_shade)};
    // Stars begin at a darkness of 0.8. At 0.9, as at 5 o'clock, starlight is 0.5 and saturation
    // 0.9.
    ambience.starlight = inverseLerp(0.8f, 1, ambience.darkness);
    ambience.saturation = lerp(1.0f, 0.8f, ambience.starlight);
    placeSunAndMoon(ambience, hour);
    return ambience;
}

// The sky light, divided by that of noon, scales the veil's colours. At noon they come out as they
// stand in the table. The order matters: the sky light and the darkness are read here before the
// steps below overwrite them.
void drawVeil(Ambience& ambience, const Veil& veil) {
    constexpr float kGroundShare = 0.68f;
    constexpr float kGlowShare = 0.2f;
    constexpr float kSaturationKept = 0.78f;
    // Clouds and air give off no light of their own, so they darken faster than the land.
    const Vec3 daylight = ambience.sky_light / fairDayAt(kHoursPerDay / 2).sky_light;
    const Vec3 air_light = daylight * lerp(1.0f, 0.55f, ambience.darkness);
    ambience.horizon = rgb(veil.horizon) * air_light;
    ambience.cloud_lit = rgb(veil.cloud_lit) * air_light;
    ambience.cloud_shade = rgb(veil.cloud_shade) * air_light;
    // A closed sheet of cloud has no blue above it, so the zenith takes the colour of the clouds'
    // underside.
    ambience.zenith = ambience.cloud_shade;
    ambience.glow *= kGlowShare;
    ambience.sky_light = rgb(veil.sky_light) * daylight;
    ambience.ground_light = ambience.sky_light * kGroundShare;
    ambience.direct_light *= veil.direct_share;
    ambience.haze_density = veil.haze_density;
    ambience.hill_contrast = veil.hill_contrast;
    // Weather can darken a moment but never brighten it. A storm at noon gives 0.55, which puts
    // `lampsOn` at 0.8; at night the value stays 1.
    ambience.darkness = std::max(ambience.darkness, veil.darkness);
    ambience.snow_cover = veil.snow_cover;
    // Multiplied, so the paling of night is kept: 0.8 becomes 0.624.
    ambience.saturation *= kSaturationKept;
    ambience.clear = false;
    ambience.starlight = 0;
}

}  // namespace

// Adds to the present colours, so repeated calls pile up. The sky light gains twice as much as the
// ground light; the zenith, the direct light and the darkness stay as they are.
void Ambience::addFlash(Vec3 light) {
    sky_light += light * 0.28f;
    ground_light += light * 0.14f;
    horizon += light * 0.22f;
    cloud_lit += light * 0.45f;
    cloud_shade += light * 0.15f;
}

Ambience ambienceAt(float hour, SkyMood mood) {
    // Brings the hour into the table's span: -1 becomes 23 and 25 becomes 1.
    Ambience ambience = fairDayAt(glm::mod(hour, kHoursPerDay));
    // `Fair` has no row, hence the 1 taken off: `Overcast` reads row 0 and `Snow` row 4. A new
    // mood needs a row at its own place, or `at` throws.
    if (mood != SkyMood::Fair) drawVeil(ambience, kVeils.at(static_cast<std::size_t>(mood) - 1));
    return ambience;
}

}  // namespace velmora
