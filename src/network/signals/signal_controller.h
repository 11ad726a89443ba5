#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "network/network_types.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// A three-aspect signal, valid for both directions. The path finders set its aspect; its lamp
/// follows a few seconds later.
class SignalController : public Component {
public:
    /// Marks a line with a normal running direction. Trains are routed past such a signal against
    /// `direction` only where there is no other way.
    bool one_way = false;
    Direction direction = Direction::forward;
    /// Keeps the names of the trains that changed the aspect in `trains`.
    bool isLog = false;

    VELMORA_FIELDS(SignalController, one_way, direction, isLog);

    Event<SignalState> signalStateChangedEvent;
    std::vector<std::string> trains;

    SignalState state() const { return actualState; }
    void changeSignalState(SignalState aspect, std::string_view train_name = {});
    /// Falls back to Red once no train is queued for this signal.
    void crossedSignal();
    /// The signals that were set to an aspect other than Red while no train was queued for them,
    /// since this was last taken.
    static std::vector<Ref<SignalController>> takeLitWithoutQueue();

protected:
    void Start() override;

private:
    Routine announce();

    SignalState actualState = SignalState::Red;
};

}  // namespace velmora
