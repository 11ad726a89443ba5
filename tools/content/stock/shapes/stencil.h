#pragma once

#include "content/kit/mesh_builder.h"

namespace velmora {

/// A convex figure that is projected onto the faces of a body that look one way.
struct Stencil {
    /// The figure is in (z, y) for the sides, (x, y) for the ends and (z, x) for the roof.
    enum class View { Sides, Left, Front, Back, Roof };

    View view = View::Sides;
    Outline figure;

    /// A rectangle. Its corners are rounded in `steps` pieces where it has a radius.
    static Stencil box(View view, Vec2 corner, Vec2 opposite, float radius = 0, int steps = 2);

    /// With a margin all round; a negative one shrinks it.
    Stencil grown(float margin) const;
    /// The corners of the rectangle round the figure.
    Vec2 least() const;
    Vec2 most() const;
};

/// The part of `surface` under the stencil, in one colour and lifted off it along its normals.
MeshBuilder traced(const MeshBuilder& surface, const Stencil& stencil, Color color, float lift);

/// Makes a hole in `surface`. Returns the hole's rim, which reaches `depth` along the normals.
MeshBuilder cutOut(MeshBuilder& surface, const Stencil& stencil, float depth, Color rim_color);

}  // namespace velmora
