#pragma once

#include "platform/scene/component.h"

namespace velmora {

enum class boundState;

/// Rain or snow round the camera in the open, and only beyond a roof's reach under cover; none in
/// a tunnel. It lives on the weather object.
class ParticleController : public Component {
public:
    /// Falls all round the camera.
    Ref<Object> cameraParticle;
    /// Keeps clear of the camera by the width of a station roof.
    Ref<Object> worldParticle;

    /// Neither falls until the weather asks.
    void Initialize();
    void InitializeRain();
    void InitializeSnow();
    /// Follows the camera's zone.
    void ParticleStatus(boundState state);

private:
    void start(bool snow);
};

}  // namespace velmora
