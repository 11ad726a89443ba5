#pragma once

#include <cmath>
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

    /// Places the object at `position` without advancing it.
    void refresh();

    /// Whether it places its object and stops at the ends; it does unless told otherwise.
    bool placing() const { return is_placing; }
    /// A follower that does not place, for a point whose object nobody looks at, is left out of
    /// the engine's step: its owner moves it with `step` once a frame, when it visits it anyway.
    void setPlacing(bool placing);
    /// One frame's move along the spline, without placing.
    void step(float delta) {
        position += (backward ? -delta : delta) * std::abs(speed);
        overrun = 0;
    }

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
    bool is_placing = true;
    /// Where on its spline it was last placed, to start the next look-up from.
    std::size_t segment = 0;
};

}  // namespace velmora
