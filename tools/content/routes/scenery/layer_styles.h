#pragma once

#include <string>

#include "content/kit/json_value.h"
#include "content/routes/scenery/parts.h"

namespace velmora {

/// How the triangles of a layer are split up and drawn.
struct LayerStyle {
    std::string name;
    /// The side of the squares that are culled one by one.
    float tile = 0;
    /// The distance at which it is no longer drawn; 0 for never.
    float range = 0;
    /// The lowest detail level that has it.
    int detail = 0;
    bool casts_shadow = false;
    JsonFields material;
    /// A picture in the route's folder, without its extension.
    std::string texture;
};

inline constexpr const char* kSleeperTexture = "sleepers";
inline constexpr const char* kLetteringTexture = "lettering";

const LayerStyle& styleOf(Layer layer);

}  // namespace velmora
