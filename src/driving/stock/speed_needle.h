#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

/// The needle of the cab's speedometer, on the player's locomotive: it turns with the train's
/// speed, so that the top speed stands where the scale turns red.
class SpeedNeedle : public Component {
public:
    /// Degrees between the ends of the scale.
    float sweep = 270;
    VELMORA_FIELDS(SpeedNeedle, sweep);

private:
    void Start() override;
    void Update() override;

    Quat upright{kNoRotation};
};

}  // namespace velmora
