#pragma once

#include <vector>

#include "platform/graphics/view/scene_view.h"

/// What the sky is made of. It is endlessly far, so places are directions from the eye.
namespace velmora {

struct HillVertex {
    Vec3 direction;
    /// From 0 to 1, once round the horizon.
    float turn;
    /// 0 at the foot, 1 at the range's highest.
    float rise;
    /// 0 for the nearest range, 1 for the furthest.
    float distance;
};

/// Triangles of the ranges all round the horizon, nearest first, and of the plain below it.
std::vector<HillVertex> shapeHills();

/// A run of consecutive hill vertices.
struct VertexRun {
    int first = 0;
    int count = 0;
    bool operator==(const VertexRun&) const = default;
};

/// The runs of `shapeHills`'s quads that may show through `view_projection` with the hills raised
/// by `hill_height`, in their order. A quad is left out only when all its corners lie beyond one
/// side of the view, or behind the eye, however the shader lowers them towards the sea.
std::vector<VertexRun> hillRunsInView(std::span<const HillVertex> hills,
                                      const Mat4& view_projection, float hill_height);

/// Four heaped clouds, one above the other. Red tells to which side a spot faces, green how much
/// light it gets from above.
Picture paintCloudShapes();

/// The clouds of a fair day, nearest first. A billboard's colour holds the side that the light is
/// on, the haze, the middle of its shape in the picture, and the opacity.
std::vector<Billboard> placeClouds(float drift, Vec3 light_direction);

std::vector<Billboard> placeStars(float pixel_size, float brightness);
Billboard placeMoon(Vec3 direction, float brightness);

}  // namespace velmora
