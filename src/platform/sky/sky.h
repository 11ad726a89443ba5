#pragma once

#include "platform/scene/rostered.h"
#include "platform/sky/ambience.h"

namespace velmora {

/// The sky, the horizon, the haze and the daylight of a scene, while it is enabled. It is endlessly
/// far, so its object may stand anywhere. Changes show at once, and its clock stands still.
class Sky : public Rostered<Sky> {
public:
    enum class Clouds { None, Still, Moving };

    /// Hours; any value is taken round the clock.
    float time_of_day = 10;
    /// All but `Fair` close the sky with cloud. Rain and snow themselves are `Precipitation`.
    SkyMood mood = SkyMood::Fair;
    Clouds clouds = Clouds::Moving;
    /// Of the hills on the horizon: 1 in the lowlands, 3 for snowy mountains.
    float hill_height = 1;
    /// On a coast, the x and z of the way to the half of the horizon that is water; else zero.
    Vec2 open_sea{0};

    VELMORA_FIELDS(Sky, time_of_day, mood, clouds, hill_height, open_sea);

    /// The sky that was enabled last, or absent.
    static Ref<Sky> current();

    Ambience ambience() const { return ambienceAt(time_of_day, mood); }
    /// How far the wind has carried the clouds.
    float cloudDrift() const { return drift; }

private:
    void Update() override;

    float drift = 0;
};

}  // namespace velmora
