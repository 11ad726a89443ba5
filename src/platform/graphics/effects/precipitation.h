#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/scene/rostered.h"

namespace velmora {

struct SceneView;

/// Rain or snow all round the main camera, wherever its own object is, while it is enabled. It
/// falls through the world, so a train runs into it.
class Precipitation : public Rostered<Precipitation> {
public:
    enum class Kind { Rain, Snow };

    Kind kind = Kind::Rain;
    /// 1 is steady rain or snow, 1.6 a downpour.
    float density = 1;
    /// Nothing falls nearer to the camera: about 2 keeps a cab dry, 7 a coach or a station canopy.
    float clearance = 2;

    VELMORA_FIELDS(Precipitation, kind, density, clearance);

    void show(SceneView& view) const;

private:
    void LateUpdate() override;

    std::optional<Vec3> last_eye;
    /// Slants the streaks.
    Vec3 eye_velocity{0};
};

}  // namespace velmora
