#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace velmora {

/// The trip's clock, which advances the trip record's `start_time` twelve times as fast as the
/// game runs. It lives with the drive scene, and stands still whenever the game does.
class TimeData : public Component {
public:
    /// After each step, with the hour.
    Event<float> stepped;

    /// Shows the starting time.
    void Initalize();
    /// Sets it going.
    void Init();

private:
    Routine run();
    static Routine SeparatorBlink();
};

}  // namespace velmora
