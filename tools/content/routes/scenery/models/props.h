#pragma once

#include <string>
#include <vector>

#include "content/kit/mesh_builder.h"

namespace velmora {

/// The models that stand about in thousands, and so are drawn as copies of one mesh.
enum class Prop {
    oak,
    poplar,
    spruce,
    larch,
    pine,
    bush,
    tuft,
    flowers,
    rock,
    bale,
    sheep,
    cow,
    car,
    boat,
    rotor
};

/// A prop stands on its origin and faces +z.
struct PropModel {
    struct Level {
        float from;
        /// Empty where it is no longer drawn.
        MeshBuilder mesh;
    };

    std::string name;
    /// By rising distance, the first from 0.
    std::vector<Level> levels;
    bool casts_shadow = true;
};

/// In the order of `Prop`.
std::vector<PropModel> standardProps();

}  // namespace velmora
