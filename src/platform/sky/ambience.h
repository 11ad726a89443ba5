#pragma once

#include "platform/base/math.h"

namespace velmora {

/// The character of a day's weather.
enum class SkyMood { Fair, Overcast, Rain, Storm, Fog, Snow };

/// The light and air of one moment: all that drawing needs to know of hour and weather. Colours
/// are sRGB, and lights multiply them. As made, it is a neutral studio light in clear air.
struct Ambience {
    /// Towards the sun, or the moon at night.
    Vec3 light_direction = glm::normalize(Vec3(-0.45f, 0.75f, -0.5f));
    Vec3 direct_light{0.5f, 0.48f, 0.44f};
    /// What faces that look up, and down, get from all around.
    Vec3 sky_light{0.66f, 0.68f, 0.73f};
    Vec3 ground_light{0.5f, 0.49f, 0.47f};
    /// From 0 by day to 1 at night.
    float darkness = 0;
    float snow_cover = 0;
    /// How much of their colour things keep; night and bad weather pale them.
    float saturation = 1;

    Vec3 zenith{0.55f, 0.7f, 0.9f};
    /// Also the colour of the haze.
    Vec3 horizon{0.9f};
    /// Added to the horizon on the sun's side.
    Vec3 glow{0};
    /// The share of the view that one unit of air hides.
    float haze_density = 0;

    Vec3 sun_direction = kUp;
    Vec3 moon_direction = -kUp;
    /// Whether the sun, the moon and single clouds show, or one closed sheet of cloud.
    bool clear = true;
    float starlight = 0;
    Vec3 cloud_lit{1};
    Vec3 cloud_shade{0.8f};
    /// How far the distant hills stand out from the haze.
    float hill_contrast = 1;

    /// From 0 to 1: how far street lamps and windows have come on.
    float lampsOn() const { return inverseLerp(0.35f, 0.6f, darkness); }
    /// Lights the land and the clouds from all sides, as lightning does.
    void addFlash(Vec3 light);
};

/// Any hour is taken round the clock.
Ambience ambienceAt(float hour, SkyMood mood);

}  // namespace velmora
