#pragma once

#include <array>

#include "network/network_types.h"
#include "platform/scene/component.h"

namespace velmora {

/// The limits, in km/h, on the two sides of a speed-limit item.
class SpeedLimitController : public Component {
public:
    /// As the current limit, this marks the item as a buffer stop.
    static constexpr int kBufferStop = -10;

    /// Before the item and after it, in the spline's direction.
    std::array<int, 2> speedlimit{};

    VELMORA_FIELDS(SpeedLimitController, speedlimit);

    /// The limit of a train that is coming up to the item.
    int currentLimit(Direction travel) const {
        return speedlimit[travel == Direction::forward ? 0 : 1];
    }
    int nextLimit(Direction travel) const { return currentLimit(opposite(travel)); }
};

}  // namespace velmora
