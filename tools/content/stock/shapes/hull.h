#pragma once

#include "content/frame/description.h"
#include "content/kit/mesh_builder.h"
#include "content/stock/shapes/stock_measures.h"

namespace velmora {

/// The skin of a body, a cab or a bonnet: a stack of level outlines, each as wide as the cross
/// section and as long as the two ends allow at its height.
struct Hull {
    struct End {
        /// (height, how far the tip stands back there); none makes an upright end.
        Outline profile;
        /// How far back from the tip the sides reach their full width; 0 makes a flat end.
        float depth = 0;
        /// Seen from above: 1 is half an ellipse, and less is squarer.
        float roundness = 0.6f;
        int facets = 5;
    };
    /// The paint from the band below up to a height.
    struct Band {
        float top;
        Color color;
    };

    float from_z = 0;
    float to_z = 0;
    /// (height, half width), from the bottom up.
    Outline section;
    End front;
    End back;
    std::vector<Band> bands;

    static Hull read(const Description& entry, float from_z, float to_z);

    MeshBuilder mesh(Detail detail) const;
    /// The level outline at a height.
    std::vector<Vec3> ring(float y, Detail detail = Detail::Near) const;
    float halfWidth(float y) const;
    float top() const { return section.back().x; }
    /// The point of the front that is seen at (x, y) from ahead.
    Vec3 onFront(Vec2 seen) const;
};

}  // namespace velmora
