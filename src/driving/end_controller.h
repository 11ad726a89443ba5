#pragma once

#include "core/trip/trip_types.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

enum class EndGameState { Running, Stopping };

/// Every way in which a trip can end goes through here. It lives in the hub.
class EndController : public Component {
public:
    /// Raised once, with true, as the trip ends.
    Event<bool> climaxEvent;

    bool stopping() const { return state == EndGameState::Stopping; }
    /// Books the result and opens the debriefing, or the menu after a quit. A trip ends once:
    /// later calls do nothing.
    void endGame(TripResult result);

private:
    void Update() override;
    Routine EndGameRoutine(TripResult result);

    EndGameState state = EndGameState::Running;
};

}  // namespace velmora
