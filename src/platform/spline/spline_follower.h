#pragma once

#include <cstddef>

#include "platform/scene/component.h"

namespace velmora {

class Spline;

/// Keeps its object on a spline, facing the way it moves. It advances once a frame, before any
/// `Update`, and stops at the ends.
class SplineFollower : public Component {
public:
    Ref<Spline> spline;
    /// The distance from the spline's start. A float would swallow a slow frame's step far along
    /// a line.
    double position = 0;
    /// Units a second, without sign.
    float speed = 0;
    /// Whether it moves towards the spline's start.
    bool backward = false;

    VELMORA_FIELDS(SplineFollower, spline, position, speed, backward);

    /// How far this frame's step would have led beyond the spline's end.
    double overrun = 0;
    /// While false it moves along its spline without placing its object or stopping at the ends,
    /// for a point whose object nobody looks at.
    bool placing = true;

    /// Places the object at `position` without advancing it.
    void refresh();

    static void advanceAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What the object was last placed by, so that followers at rest cost nothing.
    struct Placement {
        Ref<Spline> spline;
        double position = 0;
        bool backward = false;
        bool operator==(const Placement&) const = default;
    };

    Placement placed;
    /// Where on its spline it was last placed, to start the next look-up from.
    std::size_t segment = 0;
};

}  // namespace velmora
