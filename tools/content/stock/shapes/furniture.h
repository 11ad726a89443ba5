#pragma once

#include "content/stock/shapes/hull.h"
#include "content/stock/shapes/marks.h"

// What cabs and coaches are fitted out with.
namespace velmora {

/// The inside of a hull, with `marks` on its walls and framed openings to look out of.
MeshBuilder roomWithin(const Hull& hull, const std::vector<Mark>& marks,
                       const std::vector<Stencil>& openings, Color frame);

/// A seat that faces -z, with the foot of its back at the origin.
void addSeat(MeshBuilder& mesh, float width, Color cloth, Color headrest);

}  // namespace velmora
