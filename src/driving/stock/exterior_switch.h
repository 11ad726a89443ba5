#pragma once

#include "platform/scene/component.h"

namespace velmora {

class MeshRenderer;

/// Whether a view needs the outsides of the player's cars or their insides.
enum class ExteriorState { ON, OFF };

/// On each car.
class ExteriorData : public Component {
public:
    Ref<Object> DataExterior;
    VELMORA_FIELDS(ExteriorData, DataExterior);
};

/// On each car. Of a locomotive, the interior is its cab.
class InteriorData : public Component {
public:
    Ref<Object> interior;
    /// What is seen of the cab from outside.
    Ref<Object> interior_low;
    /// The instruments, which the instrument light makes glow.
    Ref<MeshRenderer> Instrumesh;
    VELMORA_FIELDS(InteriorData, interior, interior_low, Instrumesh);
};

/// On the locomotive: shows the whole train from outside or from inside.
class ExteriorSwitch : public Component {
public:
    void ExternalSwitchState(ExteriorState exteriorstate);
};

}  // namespace velmora
