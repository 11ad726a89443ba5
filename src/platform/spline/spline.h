#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/spline/spline_curve.h"

namespace velmora {

/// A curve through the object's children whose names start with "CP", in their order. It is
/// measured at first use, from where they stand in the world then.
class Spline : public Component {
public:
    const SplineCurve& curve() const;
    float length() const { return curve().length(); }

private:
    mutable std::optional<SplineCurve> measured;
};

}  // namespace velmora
