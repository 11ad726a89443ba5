#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace velmora {

class Button;
class Line;
namespace theme {
class Node;
}

/// The picture of one lever: a handle on a shaft that swings along a quadrant, and a meter that
/// fills behind it.
class LeverDial : public Component {
public:
    /// How far a finger travels to swing it all the way, in canvas units.
    static constexpr float kTravel = 340;

    /// `swing` is the angle between its two ends, in degrees.
    static LeverDial& build(const theme::Node& parent, std::string name, std::string caption,
                            Color color, float swing);

    Ref<Button> target;

    /// From 0 at the bottom to 1 at the top.
    void show(float fraction);
    /// Marks what the lower stretches of the quadrant do when it is the only lever: it brakes up
    /// to `brake_until`, and holds the train back with little power up to `coast_until`.
    void markZones(float brake_until, float coast_until);

private:
    /// In canvas units from the middle of the dial.
    Vec2 pointAt(float fraction, float reach = 1) const;
    std::vector<Vec2> arcUpTo(float fraction) const;
    std::vector<Vec2> arcBetween(float from, float to, float reach) const;

    float swing = 0;
    float shown = -1;
    Ref<Line> meter;
    Ref<Line> shaft;
    Ref<Object> handle;
    Ref<Object> face;
    Ref<Object> caption;
};

}  // namespace velmora
