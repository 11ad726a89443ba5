#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

/// A heading and a pitch that one finger turns within limits, in degrees.
class DraggedView : public Component {
public:
    float xSpeed;
    float ySpeed;
    float xMinLimit = 0, xMaxLimit = 0;
    float yMinLimit = 0, yMaxLimit = 0;

protected:
    DraggedView(float heading_speed, float pitch_speed)
        : xSpeed(heading_speed), ySpeed(pitch_speed) {}
    /// The view after this frame's drag, which counts only if `may_turn`.
    Quat turn(bool may_turn);

    float x = 0;
    float y = 0;
};

/// Lets the player look around from where the camera is.
class CamRotate : public DraggedView {
public:
    CamRotate() : DraggedView(40, 20) {}

private:
    void Update() override;
};

/// Lets the player circle the camera around a target.
class MouseOrbit : public DraggedView {
public:
    MouseOrbit() : DraggedView(80, 40) {}

    Ref<Object> Target;
    float Distance = 10;

private:
    void Awake() override;
    void LateUpdate() override;
};

/// Sways a camera in the cab, the more the faster the train runs.
class CameraShake : public Component {
public:
    void setShaking(bool shaking);

private:
    Routine Shaking();
};

}  // namespace velmora
