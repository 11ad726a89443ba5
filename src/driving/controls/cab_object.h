#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class Button;
class MeshRenderer;

/// A part of the locomotive that a cab item switches. The object of a light is shown and hidden.
class CabComponent : public Component {
public:
    /// The light that a lamp throws; each takes the drive's beam material when it starts.
    std::vector<Ref<MeshRenderer>> _lightbeamObj;
    VELMORA_FIELDS(CabComponent, _lightbeamObj);

protected:
    void Start() override;
};

/// The two ends of a control's swing, as local Euler angles.
struct SwitchData {
    Vec3 offAngle{0};
    Vec3 onAngle{0};
    VELMORA_FIELDS(SwitchData, offAngle, onAngle);
};

/// A lever on the cab's desk.
class CabControl : public Component {
public:
    SwitchData _switchData;
    VELMORA_FIELDS(CabControl, _switchData);

    /// From 0, off, to 1, on.
    void swingTo(float fraction);
};

/// One control that a locomotive offers on the cab panel.
class CabObject : public Component {
public:
    /// The numbers are those of the content; the gaps are gauges and levers, which have no button.
    enum class itemCategory {
        wiper = 4,
        horn = 5,
        pantograph = 6,
        door = 7,
        cabLight = 8,
        instLight = 9,
        headLight = 10,
        emergencybrake = 14,
    };

    itemCategory _itemCategory = itemCategory::horn;
    int permit_id = 0;
    /// An item that has one is a switch; any other is a push button.
    Ref<CabComponent> cabComponent;
    VELMORA_FIELDS(CabObject, _itemCategory, permit_id, cabComponent);

    bool on = false;
    /// Given by the cab panel.
    Ref<Button> cabButton;
    Ref<Object> lockMark;

    void toggle();
};

}  // namespace velmora
