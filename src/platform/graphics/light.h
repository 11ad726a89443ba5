#pragma once

#include "platform/base/math.h"
#include "platform/scene/rostered.h"

namespace velmora {

/// Lights the scene from its object, along its z axis, while it is enabled.
class Light : public Rostered<Light> {
public:
    enum class Kind {
        /// The sun of a scene with no `Sky`. Under a sky it is a flash that lights land and clouds.
        Sun,
        /// The light from all sides of a scene with no `Sky`. Under a sky it adds to that light.
        Ambient,
        Spot,
        Point,
    };

    Kind kind = Kind::Point;
    Color color;
    float intensity = 1;
    /// A spot or point light fades to nothing here. A mesh takes the four nearest that reach it,
    /// so use `Lamps` for those that stand in rows.
    float range = 10;
    /// The whole width of a spot light's cone.
    float spot_angle = 40;

    VELMORA_FIELDS(Light, kind, color, intensity, range, spot_angle);
};

/// Any number of fixed lamps that come on with the dusk, each with a glare and a pool of light on
/// what lies up to 5 below it. They cost next to nothing as long as they do not move.
class Lamps : public Rostered<Lamps> {
public:
    /// In the object's space.
    std::vector<Vec3> positions;
    Color color = Color::hex(0xFFA850);
    float pool_radius = 5.5f;
    float halo = 0.45f;

    VELMORA_FIELDS(Lamps, positions, color, pool_radius, halo);
};

}  // namespace velmora
