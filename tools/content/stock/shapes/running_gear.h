#pragma once

#include "content/kit/mesh_builder.h"
#include "content/stock/shapes/stock_measures.h"

namespace velmora {

/// What a vehicle stands on and is coupled by: two bogies, and buffers at its ends.
struct RunningGear {
    /// From coupling to coupling.
    float length = 0;
    /// From the middle of the vehicle to that of each bogie.
    float bogie_at = 0;
    int axles = 2;
    float wheel_radius = 0.23f;
    float axle_spacing = 1.2f;
    Color color = stock::kIron;
    /// A streamlined nose hides its coupling.
    bool front_buffers = true;

    /// Where the axles of a bogie lie, from its middle.
    std::vector<float> axleOffsets() const;
    /// All that does not turn. Beyond `Detail::Near` that includes plain wheels.
    MeshBuilder frames(Detail detail) const;
    /// An axle along x with its two wheels.
    MeshBuilder wheelSet() const;
};

}  // namespace velmora
