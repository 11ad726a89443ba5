#pragma once

#include <vector>

#include "driving/stock/exterior_switch.h"
#include "platform/scene/component.h"
#include "progression/permits/permit_types.h"

namespace velmora {

class Camera;

enum class CameraCategory { Driver, Passenger, Exterior, Environment, Station };

/// A viewpoint on a car, at a station or in the open. It looks along its object's z axis, and its
/// kind says how the camera is held there.
class AngleClass : public Component {
public:
    CameraCategory category = CameraCategory::Driver;
    CameraPermitType angle = CameraPermitType::BirdEye;
    /// The permit that unlocks it.
    int Angle_id = 0;
    ExteriorState _State = ExteriorState::ON;
    VELMORA_FIELDS(AngleClass, category, angle, Angle_id, _State);

    /// Brings the camera here, and shows the train as this view needs it.
    void ChangeAngle(Camera& camera);

    /// Switches off all that moves the camera, and fixes it to `holder` if there is one.
    static void release(Camera& camera, Ref<Object> holder = {});

private:
    void place(Camera& camera);
    void dressTrain() const;
};

/// On the parent of a platform's item: the views of that platform.
class StationAngles : public Component {
public:
    std::vector<Ref<AngleClass>> Angle;
    VELMORA_FIELDS(StationAngles, Angle);
};

}  // namespace velmora
