#pragma once

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

class MeshRenderer;

/// The lamp of a signal's model, which is its child "SignalRed". Once the drive's hub exists it
/// shows the aspect that the signal last announced, in the hub's lamp materials.
class ChangingSignal : public Component {
public:
    /// The object with the `SignalController`.
    Ref<Object> signalitem;

    VELMORA_FIELDS(ChangingSignal, signalitem);

protected:
    void Start() override;

private:
    Routine lightUp();
    void changeSignal(SignalState aspect);

    Ref<MeshRenderer> signal;
    /// Yellow, so that the first Red is applied.
    SignalState current_state = SignalState::Yellow;
};

/// A lamp that blinks by itself, with no link to the interlocking.
class RedLight : public Component {
protected:
    void Start() override;

private:
    Routine blink();
};

}  // namespace velmora
