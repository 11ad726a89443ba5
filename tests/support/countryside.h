#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/effects/precipitation.h"
#include "platform/graphics/light.h"
#include "platform/sky/sky.h"

namespace velmora::test {

/// A scene with something of all that the renderer can draw: a double track along the z axis
/// through fields and woods, a halt with lamps, houses, a pond, a signal and a smoking train.
struct Countryside {
    /// Builds it in the current scene, seen from a driver's seat on a fair morning.
    Countryside();

    /// Sets the sky, and the rain or snow that goes with it.
    void setConditions(float hour, SkyMood mood);

    Ref<Camera> camera;
    Ref<Light> headlight;
    Ref<Sky> sky;
    Ref<Precipitation> precipitation;
};

}  // namespace velmora::test
