#pragma once

#include <vector>

#include "platform/base/math.h"

namespace velmora {

/// A place on a line and the way that the line runs there.
struct Pose {
    /// At the height of the rail heads.
    Vec3 position{0};
    /// Degrees from +z towards +x.
    float heading = 0;

    Vec3 ahead() const;
    Vec3 right() const;
    /// The reverse of `at`.
    Vec3 localOf(Vec3 point) const;
    /// The point with these level coordinates: x to the right, z ahead.
    Vec3 at(Vec3 local) const {
        return position + right() * local.x + kUp * local.y + ahead() * local.z;
    }
};

/// A change of heading or height, eased in and out between two chainages.
struct Transition {
    float from = 0;
    float to = 0;
    float amount = 0;

    float partAt(float chainage) const { return amount * glm::smoothstep(from, to, chainage); }
    /// The fastest change for each unit run, half-way through.
    float peakRate() const { return 1.5f * std::abs(amount) / (to - from); }
};

/// The centre line of a double track. A chainage is the level distance along it from its start;
/// before the start and past the end it runs straight on.
class Alignment {
public:
    Alignment() = default;
    Alignment(Pose start, float length, const std::vector<Transition>& bends,
              const std::vector<Transition>& climbs);

    Pose poseAt(float chainage) const;
    /// `offset` to the right of the centre line.
    Vec3 pointAt(float chainage, float offset) const { return poseAt(chainage).at({offset, 0, 0}); }

private:
    std::vector<Pose> samples;
};

}  // namespace velmora
